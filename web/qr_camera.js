// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The device's camera as a reader of QR codes: its picture in a <video>,
// each frame's codes handed on as texts. The browser's own reader where it
// reads QR codes, else the page's own, which is unpacked and started only
// when the camera first starts.
import { sharedText, unpackedBlock } from "./core.js";

// What the page says when the camera cannot start, by the browser's reason.
const CANNOT_START = Object.freeze({
    insecure: sharedText("kamera_unsicher"),
    none: sharedText("kamera_keine"),
    refused: sharedText("kamera_verweigert"),
    busy: sharedText("kamera_belegt"),
    noReader: sharedText("kamera_ohne_leser"),
});

// Frames are read at most this wide: a code held up fills much of the
// picture, and a phone's full-size frame would take many times as long.
const LARGEST_SIDE = 800;

async function browserReader() {
    if (typeof BarcodeDetector !== "function")
        return null;
    try {
        if (!(await BarcodeDetector.getSupportedFormats()).includes("qr_code"))
            return null;
        const detector = new BarcodeDetector({ formats: ["qr_code"] });
        return async (video) => (await detector.detect(video)).map((code) => code.rawValue);
    } catch {
        return null;
    }
}

let pageReaderModule = null;

async function pageReader() {
    pageReaderModule ??= dornavelQrReader({ wasmBinary: await unpackedBlock("qr_reader_wasm") });
    const module = await pageReaderModule;
    const canvas = document.createElement("canvas");
    const context = canvas.getContext("2d", { willReadFrequently: true });
    const decoder = new TextDecoder();
    return async (video) => {
        const scale = Math.min(1, LARGEST_SIDE / Math.max(video.videoWidth, video.videoHeight));
        const width = Math.round(video.videoWidth * scale);
        const height = Math.round(video.videoHeight * scale);
        if (width === 0 || height === 0)
            return [];
        canvas.width = width;
        canvas.height = height;
        context.drawImage(video, 0, 0, width, height);
        const rgba = context.getImageData(0, 0, width, height).data;
        const picture = module._qr_picture(width, height);
        if (picture === 0)
            return [];
        const grey = module.HEAPU8.subarray(picture, picture + width * height);
        for (let i = 0, j = 0; i < grey.length; ++i, j += 4)
            grey[i] = (rgba[j] * 77 + rgba[j + 1] * 150 + rgba[j + 2] * 29) >> 8;
        const found = module._qr_read(picture, width, height);
        let end = found;
        while (module.HEAPU8[end] !== 0)
            ++end;
        const texts = decoder.decode(module.HEAPU8.subarray(found, end));
        return texts.split("\n").filter((text) => text !== "");
    };
}

export class QrCamera {
    // onCodes(texts) is called with the codes of each frame in which any is seen.
    constructor(video, onCodes) {
        this.video = video;
        this.onCodes = onCodes;
        this.stream = null;
        this.reader = null;
        this.running = 0; // the start the frames belong to; 0 while stopped
    }

    // Starts the camera and its reading; "" once it runs, else what to do.
    async start() {
        if (!window.isSecureContext)
            return CANNOT_START.insecure;
        if (!navigator.mediaDevices?.getUserMedia)
            return CANNOT_START.none;
        const start = ++this.running;
        let stream;
        try {
            stream = await navigator.mediaDevices.getUserMedia({ video: { facingMode: { ideal: "environment" } }, audio: false });
        } catch (error) {
            if (start === this.running)
                this.running = 0;
            if (error?.name === "NotAllowedError" || error?.name === "SecurityError")
                return CANNOT_START.refused;
            if (error?.name === "NotReadableError" || error?.name === "AbortError")
                return CANNOT_START.busy;
            return CANNOT_START.none;
        }
        // Stopped while the browser asked for the permission.
        if (start !== this.running) {
            stream.getTracks().forEach((track) => track.stop());
            return "";
        }
        this.stream = stream;
        this.video.srcObject = stream;
        try {
            this.reader ??= (await browserReader()) ?? (await pageReader());
        } catch {
            // No camera left running without a reader.
            this.stop();
            return CANNOT_START.noReader;
        }
        if (start !== this.running)
            return "";
        await this.video.play().catch(() => {});
        this.next(start);
        return "";
    }

    stop() {
        this.running = 0;
        this.stream?.getTracks().forEach((track) => track.stop());
        this.stream = null;
        this.video.pause();
        this.video.srcObject = null;
    }

    get started() {
        return this.running !== 0;
    }

    // One frame at a time: the next only once this one is read, and only a
    // new one.
    next(start) {
        const read = async () => {
            if (start !== this.running)
                return;
            if (this.video.readyState >= 2) {
                const texts = await this.reader(this.video).catch(() => []);
                if (start !== this.running)
                    return;
                if (texts.length > 0)
                    this.onCodes(texts);
            }
            this.next(start);
        };
        if (this.video.requestVideoFrameCallback)
            this.video.requestVideoFrameCallback(read);
        else
            requestAnimationFrame(read);
    }
}
