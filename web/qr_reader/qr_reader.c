/* SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
 * SPDX-License-Identifier: GPL-3.0-or-later */
/* The page's QR reader, loaded only when the camera starts: a grey picture
 * in, the texts of the QR codes found in it out, one per line. */
#include <emscripten.h>
#include <errno.h>
#include <iconv.h>
#include <stdlib.h>
#include <string.h>
#include <zbar.h>

/* The codes are read as bytes (the scanner's binary mode); a code that asks
 * for a character set by number is none of the program's links. Without the
 * C library's character sets the reader is half as large. */
iconv_t iconv_open(const char *to, const char *from)
{
    (void)to;
    (void)from;
    errno = EINVAL;
    return (iconv_t)-1;
}

size_t iconv(iconv_t conversion, char **in, size_t *in_left, char **out, size_t *out_left)
{
    (void)conversion;
    (void)in;
    (void)in_left;
    (void)out;
    (void)out_left;
    errno = EILSEQ;
    return (size_t)-1;
}

int iconv_close(iconv_t conversion)
{
    (void)conversion;
    return 0;
}

static zbar_image_scanner_t *scanner;
static char *found;

EMSCRIPTEN_KEEPALIVE unsigned char *qr_picture(int width, int height)
{
    static unsigned char *picture;
    static size_t size;
    const size_t needed = (size_t)width * (size_t)height;
    if (needed > size) {
        free(picture);
        picture = malloc(needed);
        size = picture ? needed : 0;
    }
    return picture;
}

/* The codes' bytes as they are: the page reads them as UTF-8. */
EMSCRIPTEN_KEEPALIVE const char *qr_read(const unsigned char *picture, int width, int height)
{
    if (!scanner) {
        scanner = zbar_image_scanner_create();
        zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
        zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
        zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    }
    free(found);
    found = NULL;
    zbar_image_t *image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, (unsigned)width, (unsigned)height);
    zbar_image_set_data(image, picture, (unsigned long)width * (unsigned long)height, NULL);
    size_t length = 0;
    if (zbar_scan_image(scanner, image) > 0) {
        for (const zbar_symbol_t *symbol = zbar_image_first_symbol(image); symbol;
             symbol = zbar_symbol_next(symbol))
            length += zbar_symbol_get_data_length(symbol) + 1;
        found = malloc(length + 1);
        if (found) {
            char *end = found;
            for (const zbar_symbol_t *symbol = zbar_image_first_symbol(image); symbol;
                 symbol = zbar_symbol_next(symbol)) {
                const unsigned n = zbar_symbol_get_data_length(symbol);
                memcpy(end, zbar_symbol_get_data(symbol), n);
                end += n;
                *end++ = '\n';
            }
            *end = '\0';
        }
    }
    zbar_image_destroy(image);
    return found ? found : "";
}
