// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// The links in a text as a chat, a forum or an e-mail holds them, in the
// text's order: whole links beginning "file:", "http:" or "https:" (in any
// case) and bare fragments beginning with "#", each where a word begins
// (after a blank, a line's start, or an opening bracket or quotation mark)
// and up to the next blank, angle bracket or quotation mark; what a
// sentence puts after a link (".", ",", ";", ":", "!", "?", a closing
// bracket or quotation mark) is not part of it.
std::vector<std::string> links_im_text(std::string_view text);
