// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The core travels in the page gzip-compressed. Browsers unpack it with
// their own DecompressionStream; for those without one, this unpacks a
// gzip member's DEFLATE data (RFC 1951: stored, fixed and dynamic Huffman
// blocks) into `size` bytes.
const LENGTH_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
    131, 163, 195, 227, 258];
const LENGTH_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
const DISTANCE_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
    2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
const DISTANCE_EXTRA = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12,
    13, 13];
const LENGTHS_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

export function inflate(data, size) {
    const out = new Uint8Array(size);
    let at = 0;
    let position = 0;
    let buffer = 0;
    let held = 0;
    const bits = (count) => {
        while (held < count) {
            if (position >= data.length)
                throw new Error("the compressed core ends early");
            buffer |= data[position++] << held;
            held += 8;
        }
        const value = buffer & ((1 << count) - 1);
        buffer >>>= count;
        held -= count;
        return value;
    };
    // Canonical Huffman codes from their lengths: how many codes of each
    // length, and the symbols in code order.
    const table = (lengths) => {
        const counts = new Uint16Array(16);
        for (const length of lengths)
            ++counts[length];
        counts[0] = 0;
        const offsets = new Uint16Array(16);
        for (let length = 1; length < 16; ++length)
            offsets[length] = offsets[length - 1] + counts[length - 1];
        const symbols = new Uint16Array(lengths.length);
        lengths.forEach((length, symbol) => {
            if (length)
                symbols[offsets[length]++] = symbol;
        });
        return { counts, symbols };
    };
    const decode = ({ counts, symbols }) => {
        let code = 0;
        let first = 0;
        let index = 0;
        for (let length = 1; length < 16; ++length) {
            code |= bits(1);
            const count = counts[length];
            if (code - first < count)
                return symbols[index + code - first];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        throw new Error("the compressed core holds a code that does not exist");
    };
    let fixed = null;
    for (let last = 0; !last;) {
        last = bits(1);
        const type = bits(2);
        if (type === 0) {
            buffer = 0;
            held = 0;
            const length = data[position] | (data[position + 1] << 8);
            position += 4;
            out.set(data.subarray(position, position + length), at);
            position += length;
            at += length;
            continue;
        }
        let literals;
        let distances;
        if (type === 1) {
            fixed ??= [table(Array.from({ length: 288 }, (_, s) => (s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8))),
                table(new Array(30).fill(5))];
            [literals, distances] = fixed;
        } else if (type === 2) {
            const literalCount = bits(5) + 257;
            const distanceCount = bits(5) + 1;
            const lengthCount = bits(4) + 4;
            const lengthLengths = new Array(19).fill(0);
            for (let i = 0; i < lengthCount; ++i)
                lengthLengths[LENGTHS_ORDER[i]] = bits(3);
            const lengthCodes = table(lengthLengths);
            const lengths = [];
            while (lengths.length < literalCount + distanceCount) {
                const symbol = decode(lengthCodes);
                if (symbol < 16)
                    lengths.push(symbol);
                else if (symbol === 16)
                    lengths.push(...new Array(bits(2) + 3).fill(lengths[lengths.length - 1]));
                else
                    lengths.push(...new Array(symbol === 17 ? bits(3) + 3 : bits(7) + 11).fill(0));
            }
            literals = table(lengths.slice(0, literalCount));
            distances = table(lengths.slice(literalCount, literalCount + distanceCount));
        } else {
            throw new Error("the compressed core holds a block of an unknown type");
        }
        for (let symbol = decode(literals); symbol !== 256; symbol = decode(literals)) {
            if (symbol < 256) {
                out[at++] = symbol;
                continue;
            }
            const length = LENGTH_BASE[symbol - 257] + bits(LENGTH_EXTRA[symbol - 257]);
            const code = decode(distances);
            const distance = DISTANCE_BASE[code] + bits(DISTANCE_EXTRA[code]);
            for (let i = 0; i < length; ++i, ++at)
                out[at] = out[at - distance];
        }
    }
    return out;
}
