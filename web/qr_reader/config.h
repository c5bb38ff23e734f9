/* SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
 * SPDX-License-Identifier: GPL-3.0-or-later */
/* The QR reader's settings for the page: QR codes only, no threads, no
 * camera or window code of its own (the page has the camera). */
#define ENABLE_QRCODE 1
#define HAVE_ERRNO_H 1
#define HAVE_INTTYPES_H 1
#define HAVE_SYS_TIME_H 1
#define HAVE_UNISTD_H 1
#define HAVE_FEATURES_H 1
#define NO_STATS 1
#define ZNO_MESSAGES 1
#define PACKAGE_VERSION "0.23.92"
#define ZBAR_VERSION_MAJOR 0
#define ZBAR_VERSION_MINOR 23
#define ZBAR_VERSION_PATCH 92
