// SPDX-FileCopyrightText: 2027 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Erst vorhersagen": the group's prediction before the run of a task that
// asks for it, and after the run the prediction beside the result. The core
// holds it; the panel shows what the core describes and hands on what is
// typed and chosen.
export class VorhersagePanel {
    constructor(core, kept, abgeben) {
        this.core = core;
        this.kept = kept;
        this.section = document.getElementById("vorhersage");
        this.bitte = document.getElementById("vorhersage_bitte");
        this.felder = document.getElementById("vorhersage_felder");
        this.aussagen = document.getElementById("vorhersage_aussagen");
        this.button = document.getElementById("vorhersage_abgeben");
        this.ergebnis = document.getElementById("vorhersage_ergebnis");
        this.inputs = [];
        this.radios = [];
        this.button.addEventListener("click", abgeben);
    }

    // The fields and statements, made once with the texts the core gives.
    anlegen(v) {
        this.inputs = v.felder.map((feld, i) => {
            const label = document.createElement("label");
            const input = document.createElement("input");
            input.type = "text";
            input.id = `vorhersage_${"ab"[i]}`;
            input.autocomplete = "off";
            input.spellcheck = false;
            input.inputMode = "decimal";
            input.addEventListener("input", () => {
                this.core.vorhersageTippen(i, input.value);
                this.kept();
            });
            label.append(feld.beschriftung, input);
            this.felder.append(label);
            return input;
        });
        this.radios = v.aussagen.map((aussage, a) => {
            const fieldset = document.createElement("fieldset");
            const legend = document.createElement("legend");
            legend.textContent = aussage;
            fieldset.append(legend);
            const knoepfe = v.antworten.map((antwort, w) => {
                const label = document.createElement("label");
                const radio = document.createElement("input");
                radio.type = "radio";
                radio.name = `vorhersage_aussage${a + 1}`;
                radio.id = `vorhersage_aussage${a + 1}_${w}`;
                radio.addEventListener("change", () => {
                    this.core.vorhersageWaehlen(a, w);
                    this.kept();
                });
                label.append(radio, antwort);
                fieldset.append(label);
                return radio;
            });
            this.aussagen.append(fieldset);
            return knoepfe;
        });
    }

    // As the core holds it now; absent from the page where no task asks.
    aktualisieren() {
        const v = this.core.vorhersage();
        this.section.hidden = !v.verlangt;
        if (!v.verlangt)
            return;
        if (this.inputs.length === 0)
            this.anlegen(v);
        this.bitte.textContent = v.bitte;
        v.felder.forEach((feld, i) => {
            if (this.inputs[i].value !== feld.text)
                this.inputs[i].value = feld.text;
            this.inputs[i].readOnly = v.fest;
        });
        this.radios.forEach((knoepfe, a) => knoepfe.forEach((radio, w) => {
            radio.checked = v.wahl[a] === w;
            radio.disabled = v.fest;
        }));
        this.button.disabled = v.fest;
        this.ergebnis.textContent = v.ergebnis;
        this.ergebnis.hidden = v.ergebnis === "";
    }
}
