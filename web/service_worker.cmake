# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the service worker with the page's digest in its cache name.
#   cmake -DPAGE=dornavel.html -DINPUT=service-worker.js -DOUTPUT=... -P service_worker.cmake
file(SHA256 ${PAGE} digest)
string(SUBSTRING ${digest} 0 16 PAGE_DIGEST)
configure_file(${INPUT} ${OUTPUT} @ONLY)
