// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtTest>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <stdexcept>

// Takes the locale from the environment, as a desktop program does. Where a
// test is registered with DORNAVEL_EXPECT_DECIMAL_COMMA set, a locale whose
// decimal separator is a comma must really be in force.
inline void adopt_environment_locale()
{
    QVERIFY2(std::setlocale(LC_ALL, "") != nullptr, "the locale named in the environment is not installed");
    try {
        std::locale::global(std::locale(""));
    } catch (const std::runtime_error &) {
        // MinGW's C++ library knows no named locale; the C locale set above
        // is the one the C library's number functions follow.
    }
    if (std::getenv("DORNAVEL_EXPECT_DECIMAL_COMMA"))
        QCOMPARE(std::localeconv()->decimal_point, ",");
}
