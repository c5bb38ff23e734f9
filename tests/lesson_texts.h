// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stunde.h"

#include <array>
#include <string>

// The five fields' texts as the core takes them.
inline FieldTexts views(const std::array<std::string, 5> &t)
{
    return {t[0], t[1], t[2], t[3], t[4]};
}

// The fields' texts a lesson brought back or opened gives the fields.
inline std::array<std::string, 5> feldtexte(const Stunde &stunde)
{
    std::array<std::string, 5> texte;
    for (std::size_t i = 0; i < texte.size(); ++i)
        texte[i] = stunde.feldtexte()[i].value_or("");
    return texte;
}
