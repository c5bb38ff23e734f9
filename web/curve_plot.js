// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The curves of A and B, drawn on a canvas with one canvas pixel per device
// pixel, so that they stay sharp at every screen scale and browser zoom.
// The core chooses the lines for the canvas's size, as it does for the
// desktop's plot; the canvas is drawn anew whenever its size, the device
// pixels per CSS pixel or the system's colours change.
// The decades of a logarithmic axis at the left edge: a short mark and its
// label each, as the window draws them.
export function drawDecades(context, height, style, achse) {
    context.setLineDash([]);
    context.lineWidth = 1;
    context.strokeStyle = style.color;
    context.fillStyle = style.color;
    context.font = `${style.fontSize} ${style.fontFamily}`;
    context.textBaseline = "middle";
    const size = parseFloat(style.fontSize);
    for (const strich of achse) {
        const y = height * (1 - strich.hoehe);
        context.beginPath();
        context.moveTo(0, y);
        context.lineTo(6, y);
        context.stroke();
        context.fillText(strich.text, 8, Math.min(Math.max(y, size / 2), height - size / 2));
    }
}

export class CurvePlot {
    constructor(canvas, description, core) {
        this.canvas = canvas;
        this.description = description;
        this.core = core;
        this.hasRun = false;
        this.compared = 0;
        this.measured = 0;
        this.painted = false; // whether the canvas holds curves
        this.noRunYet = description.textContent;
        this.devicePixels = null; // from the resize observer, where the browser tells them

        const observer = new ResizeObserver((entries) => {
            const box = entries[0].devicePixelContentBoxSize?.[0];
            this.devicePixels = box ? { width: box.inlineSize, height: box.blockSize } : null;
            this.draw();
        });
        try {
            observer.observe(this.canvas, { box: "device-pixel-content-box" });
        } catch {
            observer.observe(this.canvas);
        }
        matchMedia("(forced-colors: active)").addEventListener("change", () => this.draw());
        this.watchPixelRatio();
        // A browser's zoom resizes the window too.
        addEventListener("resize", () => {
            if (this.canvas.width !== this.size().pixels.width)
                this.draw();
        });
    }

    // Replaces the curves with those of the latest run, and the compared
    // runs with those of the rows now ticked.
    grafik() {
        this.hasRun = this.core.hasRun();
        // With "Übergänge" B -> A, with "Q und K" K, dashed.
        this.transfers = this.core.secondDashed();
        this.achse = this.core.plotAxis();
        this.compared = this.core.comparedCount();
        this.measured = this.core.measuredCount();
        this.description.textContent = this.core.plotDescription();
        this.draw();
    }

    // Blank again, as before the first run.
    leeren() {
        this.grafik();
    }

    // Browsers without device pixel sizes in the resize observer tell a new
    // zoom only through this media query.
    watchPixelRatio() {
        const query = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
        query.addEventListener("change", () => {
            this.draw();
            this.watchPixelRatio();
        }, { once: true });
    }

    // The canvas's CSS size and its size in device pixels: as the resize
    // observer last told them where they still hold, else as near as the
    // device pixel ratio gives them.
    size() {
        const box = this.canvas.getBoundingClientRect();
        const width = Math.max(0, box.width - 2 * this.canvas.clientLeft);
        const height = Math.max(0, box.height - 2 * this.canvas.clientTop);
        const estimate = { width: Math.round(width * devicePixelRatio), height: Math.round(height * devicePixelRatio) };
        const told = this.devicePixels;
        const pixels = told && Math.abs(told.width - estimate.width) <= 1 && Math.abs(told.height - estimate.height) <= 1
            ? told : estimate;
        return { width, height, pixels };
    }

    draw() {
        // Before the first run the canvas is left transparent over the area's
        // own background: nothing to allocate or paint while the page starts.
        const shows = this.hasRun || this.compared > 0 || this.measured > 0;
        if (!shows && !this.painted)
            return;
        this.painted = shows;
        const { width, height, pixels } = this.size();
        // A new size clears the canvas and takes new memory; the same size
        // is only painted over.
        if (this.canvas.width !== pixels.width || this.canvas.height !== pixels.height) {
            this.canvas.width = pixels.width;
            this.canvas.height = pixels.height;
        }
        this.paint(this.canvas.getContext("2d"), width, height, pixels.width / Math.max(width, 1));
    }

    // One painting routine serves the screen and the copied image.
    paint(context, width, height, pixelRatio) {
        const style = getComputedStyle(this.canvas);
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.fillStyle = style.backgroundColor;
        context.fillRect(0, 0, context.canvas.width, context.canvas.height);
        if (!(this.hasRun || this.compared > 0 || this.measured > 0) || width <= 0 || height <= 0)
            return;
        context.setTransform(context.canvas.width / width, 0, 0, context.canvas.height / height, 0, 0);
        context.lineWidth = 1;
        context.lineJoin = "bevel"; // as the desktop's pen; mitres cost some engines three times the time
        context.strokeStyle = style.color;
        if (this.compared > 0)
            this.paintCompared(context, width, height, pixelRatio, style.color);
        if (this.hasRun) {
            for (const curve of [0, 1]) {
                // The view "Übergänge" tells B -> A by its dashes.
                context.setLineDash(this.transfers && curve === 1 ? [6, 3] : []);
                stroke(context, this.core.segments(curve, width, height, pixelRatio));
            }
            context.setLineDash([]);
        }
        if (this.measured > 0)
            this.paintMarks(context, width, height, pixelRatio);
        if (this.hasRun)
            this.paintDisturbances(context, width, height);
        if (this.hasRun && this.achse.length > 0)
            drawDecades(context, height, style, this.achse);
        if (this.hasRun)
            this.paintPrediction(context, width, height);
    }

    // The group's prediction at the last turn: an open circle for A, an open
    // diamond for B, whole at the right edge, as in the window.
    paintPrediction(context, width, height) {
        const marks = this.core.vorhersageMarken(width, height);
        const half = 6;
        context.lineWidth = 2;
        context.setLineDash([]);
        for (let i = 0; i < marks.length; i += 3) {
            const x = Math.min(marks[i], width - half - 1), y = marks[i + 1];
            context.beginPath();
            if (marks[i + 2])
                context.arc(x, y, half, 0, 2 * Math.PI);
            else {
                context.moveTo(x, y - half);
                context.lineTo(x + half, y);
                context.lineTo(x, y + half);
                context.lineTo(x - half, y);
                context.closePath();
            }
            context.stroke();
        }
        context.lineWidth = 1;
    }

    // A disturbance: a dotted line down the plot at its turn, under a small
    // triangle pointing at it from the top edge, as in the window.
    paintDisturbances(context, width, height) {
        for (const x of this.core.disturbanceMarks(width)) {
            context.setLineDash([1, 3]);
            context.beginPath();
            context.moveTo(x, 0);
            context.lineTo(x, height);
            context.stroke();
            context.setLineDash([]);
            context.beginPath();
            context.moveTo(x - 5, 0);
            context.lineTo(x + 5, 0);
            context.lineTo(x, 8);
            context.fillStyle = context.strokeStyle;
            context.fill();
        }
    }

    // Measured values over the curves: A's as filled squares, B's as
    // crosses, on whole device pixels so that they stay crisp.
    paintMarks(context, width, height, pixelRatio) {
        const marks = this.core.marks(width, height);
        const half = 4;
        const snap = (v) => Math.round(v * pixelRatio) / pixelRatio;
        const crosses = new Path2D();
        for (let i = 0; i < marks.length; i += 3) {
            const x = snap(marks[i]), y = snap(marks[i + 1]);
            if (marks[i + 2]) {
                context.fillStyle = context.strokeStyle;
                context.fillRect(x - half + 1, y - half + 1, 2 * half - 2, 2 * half - 2);
            } else {
                crosses.moveTo(x - half, y - half);
                crosses.lineTo(x + half, y + half);
                crosses.moveTo(x - half, y + half);
                crosses.lineTo(x + half, y - half);
            }
        }
        context.lineWidth = 2;
        context.stroke(crosses);
        context.lineWidth = 1;
    }

    // Compared runs under the current one: dashed, and lighter where the
    // colours are the page's own. Drawn once into a layer of their own,
    // which the next run puts under its curves as it is while the runs, the
    // scale, the size and the colour stay the same.
    paintCompared(context, width, height, pixelRatio, color) {
        const forced = matchMedia("(forced-colors: active)").matches;
        const key = `${this.core.comparedKey()} ${context.canvas.width}x${context.canvas.height} ${width}x${height} `
            + `${pixelRatio} ${color} ${forced}`;
        if (this.layerKey !== key) {
            this.layer ??= document.createElement("canvas");
            this.layer.width = context.canvas.width;
            this.layer.height = context.canvas.height;
            const layer = this.layer.getContext("2d");
            layer.setTransform(context.getTransform());
            layer.lineWidth = 1;
            layer.lineJoin = "bevel";
            layer.strokeStyle = color;
            layer.setLineDash([4, 3]);
            layer.globalAlpha = forced ? 1 : 0.5;
            for (let run = 0; run < this.compared; ++run)
                for (const curve of [0, 1])
                    stroke(layer, this.core.comparedSegments(run, curve, width, height, pixelRatio));
            this.layerKey = key;
        }
        context.save();
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.drawImage(this.layer, 0, 0);
        context.restore();
    }

    // The curves as a PNG image at the screen's resolution; compared runs
    // drawn alone count as curves.
    image() {
        return new Promise((resolve, reject) =>
            this.canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no image"))), "image/png"));
    }

    // Puts the image on the clipboard where the browser allows it; before the
    // first run it does nothing. Returns whether the browser took it.
    async bildKopieren() {
        if (!this.hasRun && this.compared === 0 && this.measured === 0)
            return true;
        if (!navigator.clipboard?.write || typeof ClipboardItem === "undefined")
            return false;
        try {
            await navigator.clipboard.write([new ClipboardItem({ "image/png": this.image() })]);
            return true;
        } catch {
            return false;
        }
    }
}

// A line that starts where the one before it ended continues its path, so
// that a curve is one path and not a thousand.
function stroke(context, lines) {
    context.beginPath();
    for (let i = 0; i < lines.length; i += 4) {
        if (i === 0 || lines[i] !== lines[i - 2] || lines[i + 1] !== lines[i - 1])
            context.moveTo(lines[i], lines[i + 1]);
        context.lineTo(lines[i + 2], lines[i + 3]);
    }
    context.stroke();
}
