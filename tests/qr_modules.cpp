// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// Each argument as the program's QR code, for the tests that hold codes up
// to a camera: its modules per side on one line, then a line of 0 and 1 for
// each row of modules.
#include "qr_code.h"

#include <cstdio>

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QrModules code = qr_code(argv[i]);
        std::printf("%d\n", code.size);
        for (int row = 0; row < code.size; ++row) {
            for (int column = 0; column < code.size; ++column)
                std::putchar(code.dark[std::size_t(row * code.size + column)] ? '1' : '0');
            std::putchar('\n');
        }
    }
    return 0;
}
