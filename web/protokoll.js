// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// The Versuchsprotokoll: the printed page, as the core lays it out. It is
// made anew before every printing (from the button or the browser's own
// Print), and only the print style sheet shows it. The figure is SVG, so
// that a printer or a PDF draws its lines at their own resolution. Every
// text goes in as text.
const SVG = "http://www.w3.org/2000/svg";
const MM_PER_POINT = 25.4 / 72;

function html(name, text, className) {
    const element = document.createElement(name);
    if (text !== undefined)
        element.textContent = text;
    if (className)
        element.className = className;
    return element;
}

function svg(name, attributes) {
    const element = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes))
        element.setAttribute(key, String(value));
    return element;
}

function figure(f) {
    const drawing = svg("svg", { viewBox: `0 0 ${f.breite} ${f.hoehe}`, width: `${f.breite}mm`, height: `${f.hoehe}mm` });
    for (const line of f.linien) {
        const points = [];
        for (let i = 0; i < line.punkte.length; i += 2)
            points.push(`${line.punkte[i]},${line.punkte[i + 1]}`);
        const attributes = { points: points.join(" "), fill: "none", stroke: line.hell ? "#b8b8b8" : line.grau ? "#707070" : "#000",
            "stroke-width": line.breite, "stroke-linejoin": "round" };
        if (line.muster.length)
            attributes["stroke-dasharray"] = line.muster.join(" ");
        else if (line.gestrichelt)
            attributes["stroke-dasharray"] = `${f.strich} ${f.strich}`;
        drawing.append(svg("polyline", attributes));
    }
    // As on the screen: a square, a cross, a circle, a triangle.
    const half = f.symbol / 2;
    const open = { fill: "#fff", stroke: "#000", "stroke-width": 0.3 };
    for (const mark of f.symbole) {
        const x = mark.x, y = mark.y;
        if (mark.form === 0)
            drawing.append(svg("rect", { x: x - half, y: y - half, width: f.symbol, height: f.symbol, ...open }));
        else if (mark.form === 1)
            drawing.append(svg("path", { d: `M${x - half} ${y - half}l${f.symbol} ${f.symbol}`
                + `m0 ${-f.symbol}l${-f.symbol} ${f.symbol}`, stroke: "#000", "stroke-width": 0.35 }));
        else if (mark.form === 2)
            drawing.append(svg("circle", { cx: x, cy: y, r: half, ...open }));
        else
            drawing.append(svg("path", { d: `M${x} ${y - half}L${x + half} ${y + half}H${x - half}Z`, ...open }));
    }
    for (const label of f.texte) {
        const attributes = { x: label.x, y: label.y, "font-size": label.punkt * MM_PER_POINT,
            "text-anchor": label.buendig, "font-family": "sans-serif", fill: "#000" };
        if (label.senkrecht)
            attributes.transform = `rotate(-90 ${label.x} ${label.y})`;
        const text = svg("text", attributes);
        text.textContent = label.text;
        drawing.append(text);
    }
    return drawing;
}

function table(t, rows) {
    const element = html("table");
    const head = element.createTHead().insertRow();
    for (const heading of t.kopf) {
        const cell = html("th", heading);
        cell.scope = "col";
        head.append(cell);
    }
    const body = element.createTBody();
    for (const row of rows) {
        const line = body.insertRow();
        for (const text of row)
            line.insertCell().textContent = text;
    }
    return element;
}

// A figure named by its caption and described by the words under it.
function shown(abbildung, unterschrift, id) {
    const drawn = html("figure");
    const drawing = figure(abbildung);
    drawing.setAttribute("role", "img");
    drawing.setAttribute("aria-labelledby", id);
    drawing.setAttribute("aria-describedby", "protokoll_beschreibung");
    const caption = html("figcaption", unterschrift);
    caption.id = id;
    drawn.append(drawing, caption);
    return drawn;
}

export class Protokoll {
    constructor(article, core) {
        this.article = article;
        this.core = core;
    }

    // The page as it stands now.
    fill() {
        const p = this.core.protokoll(location.href.split("#")[0], new Date());
        const parts = [html("h1", p.titel), html("p", p.datum, "protokoll_datum")];
        const names = html("p", undefined, "protokoll_eintragen");
        names.append(html("span", p.namen), html("span", undefined, "protokoll_linie"),
            html("span", p.klasse), html("span", undefined, "protokoll_linie protokoll_kurz"));
        parts.push(names, html("h2", p.aufgabe_titel), html("p", p.aufgabe), html("p", p.regel),
            html("h2", p.abbildung_titel));
        parts.push(shown(p.abbildung, p.unterschrift, "protokoll_unterschrift"));
        if (p.uebergaenge)
            parts.push(shown(p.uebergaenge, p.uebergaenge_unterschrift, "protokoll_uebergaenge"));
        if (p.van_t_hoff)
            parts.push(shown(p.van_t_hoff, p.van_t_hoff_unterschrift, "protokoll_van_t_hoff"));
        const description = html("p", p.beschreibung);
        description.id = "protokoll_beschreibung";
        parts.push(description);
        if (p.messreihe)
            parts.push(html("h2", p.messreihe.titel), table(p.messreihe, p.messreihe.zeilen));
        for (const reihe of p.reihen)
            parts.push(html("h2", reihe.titel), table(reihe, reihe.zeilen));
        if (p.messwerte)
            parts.push(html("h2", p.messwerte.titel), table(p.messwerte, p.messwerte.zeilen));
        if (p.anpassung)
            parts.push(html("p", p.anpassung));
        parts.push(html("p", p.fuss, "protokoll_fuss"));
        this.article.replaceChildren(...parts);
    }
}
