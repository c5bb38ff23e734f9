// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_texts.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// A voice reads "->" as punctuation, so the rate fields and their captions
// are named in words, while the captions keep their arrows. A field is named
// by the caption beside it.
constexpr std::array<ControlText, 16> controls{{
    {"Label1", "Simulation des Dornavels A/B", "", ""},
    {"hilfe", "Hilfe", "Hilfe", "Zeigt Hinweise zu sinnvollen Eingabewerten."},
    {"Label2", "Anzahl der Teilchen A", "", ""},
    {"text_a", "", "Anzahl der Teilchen A", ""},
    {"Label4", "Geschwindigkeitskonstante A->B", "Geschwindigkeitskonstante A nach B", ""},
    {"text_k1", "", "Geschwindigkeitskonstante A nach B", ""},
    {"Label3", "Anzahl der Teilchen B", "", ""},
    {"text_b", "0", "Anzahl der Teilchen B", ""},
    {"Label5", "Geschwindigkeitskonstante B->A", "Geschwindigkeitskonstante B nach A", ""},
    {"text_k2", "", "Geschwindigkeitskonstante B nach A", ""},
    {"Label6", "Anzahl der Spielzüge", "", ""},
    {"text_z", "", "Anzahl der Spielzüge", ""},
    {"berechnung", "Berechnung", "Berechnung", "Berechnet die Spielzüge und zeigt Liste und Kurven."},
    {"Label7", "Teilchen A bzw. B in Abhängigkeit der Spielzüge", "", ""},
    {"diagramm", "", "Teilchen A bzw. B in Abhängigkeit der Spielzüge", ""},
    {"list_ausgabe", "", "Anzahl A und B je Spielzug", ""},
}};

} // namespace

// The span looks straight into the constexpr table above, which has static storage, so it stays
// valid for the whole run and nothing is copied. Callers get the entries in the order written
// there.
std::span<const ControlText> control_texts()
{
    return controls;
}

// Compares names exactly, upper and lower case included, and goes through the table from the top,
// so of two entries with one name the first would win. The reference points into the static table
// and may be kept.
const ControlText &control_text(std::string_view name)
{
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [name](const ControlText &control) { return control.name == name; });
    // A reference cannot say "not found", and end() must not be dereferenced, so an unknown name
    // ends the process. Whoever renames a control has to rename its entry too.
    if (found == controls.end())
        std::abort();
    return *found;
}

namespace {

constexpr std::array<SharedText, 55> shared{{
    {"kopieren", "Kopieren"},
    {"alles_auswaehlen", "Alles auswählen"},
    {"bild_kopieren", "Bild kopieren"},
    {"messreihe_zeigen", "Messreihe zeigen"},
    {"stoerungen_zeigen", "Störungen…"},
    {"protokoll_drucken", "Protokoll drucken…"},
    {"im_diagramm", "im Diagramm"},
    {"stoerungen_hinweis", "Eine Störung ändert den Lauf nach einem Spielzug: A oder B um eine Anzahl (mit Minus "
                           "weggenommen), k1 oder k2 ab dem nächsten Spielzug. Ein leeres Feld ändert nichts. Die "
                           "Störungen wirken bei der nächsten Berechnung."},
    {"stoerungen_keine", "Keine Störung: Der Lauf geht ungestört."},
    {"stoerung_hinzufuegen", "Störung hinzufügen"},
    {"messreihe_leer", "Noch keine Messung: Jede Berechnung fügt hier eine Zeile an."},
    {"messwerte_hinweis", "Je Zeile Spielzug, A und B: aus einer Tabelle eingefügt oder getrennt durch Semikolon oder "
                          "Leerzeichen."},
    {"entfernen", "Entfernen"},
    {"uebergaenge", "Übergänge"},
    {"uebergaenge_beschreibung", "Zeigt im Diagramm statt der Anzahlen, wie viele Teilchen in jedem Spielzug von A "
                                 "nach B und von B nach A wechseln."},
    {"regel", "Regel"},
    {"regel_nacheinander", "nacheinander: k2 vom vermehrten B"},
    {"regel_gleichzeitig", "gleichzeitig: wie mit zwei Glasrohren"},
    {"regel_hinweis", "Die Regel gilt ab der nächsten Berechnung."},
    {"oeffnen", "Öffnen…"},
    {"speichern", "Speichern…"},
    {"neu_beginnen", "Neu beginnen"},
    {"stunde_zuruecknehmen", "Rückgängig"},
    {"ergebnisse_sammeln", "Ergebnisse sammeln…"},
    {"beenden", "Beenden"},
    {"messreihe", "Messreihe"},
    {"messreihe_leeren", "Messreihe leeren"},
    {"rueckgaengig", "Rückgängig"},
    {"einzeichnen", "Einzeichnen"},
    {"modell_anpassen", "Modell anpassen"},
    {"anpassung_uebernehmen", "In die Felder übernehmen"},
    {"sammeln_titel", "Ergebnisse sammeln"},
    {"sammeln_text", "Text mit den Links"},
    {"sammeln_hinweis", "Die Links der Gruppen hier einfügen, alle auf einmal: aus dem Chat, dem Forum der "
                        "Lernplattform oder einer E-Mail. Die Zeilen jedes Links kommen einmal in die Messreihe, unter "
                        "dem Namen seiner Gruppe."},
    {"sammeln_ok", "In die Messreihe"},
    {"schliessen", "Schließen"},
    {"stunde_nicht_aufbewahrt", "Die Arbeit wird auf diesem Gerät nicht aufbewahrt: Nach dem Schließen ist sie fort. "
                                "„Speichern“ hebt sie in einer Datei auf."},
    {"reaktion", "Reaktion"},
    {"reaktion_zeigen", "Reaktion…"},
    {"reaktion_hinweis", "Die Reaktion als Gleichung, zum Beispiel „H2 + I2 ⇌ 2 HI“, oder ein Beispiel. k1, k2 und die "
                         "Spielzüge stehen in den Feldern des Spiels; die Stoffmengen am Anfang und das Volumen "
                         "hier. Mit „Spiel: A ⇌ B“ geht es zurück zum Spiel."},
    {"beispiele", "Beispiele"},
    {"reaktion_uebernehmen", "Übernehmen"},
    {"reaktion_messreihe", "Messreihe der Reaktionen"},
    {"reaktion_messreihe_kopieren", "Tabellen kopieren"},
    {"reaktion_liste", "Stoffmengen je Spielzug"},
    {"reaktion_messwerte", "Eigene Messwerte der Reaktion"},
    {"reaktion_messwerte_hinweis", "Erste Zeile: „Spielzug“ und die gemessenen Stoffe (H2 oder n(H2) in mol, c(H2) "
                                   "in mol/L), dann je Zeile ein Spielzug mit seinen Werten: aus einer Tabelle "
                                   "eingefügt oder getrennt durch Semikolon oder Leerzeichen."},
    {"q_und_k", "Q und K"},
    {"vorhersage_titel", "Erst vorhersagen"},
    {"vorhersage_abgeben", "Vorhersage abgeben"},
    {"vorhersage_zeigen", "Vorhersage…"},
    {"spiel_q_und_k_beschreibung", "Zeigt im Diagramm statt der Anzahlen Q = B : A je Spielzug und die Linie von "
                                   "K, auf einer logarithmischen Achse."},
    {"q_und_k_beschreibung", "Zeigt im Diagramm statt der Stoffmengen den Reaktionsquotienten Q je Spielzug und "
                             "die Linie von K_c, auf einer logarithmischen Achse."},
    {"vergleichen", "Vergleichen"},
    {"reaktion_uebergaenge_beschreibung", "Zeigt im Diagramm statt der Stoffmengen, wie viel in jedem Spielzug hin "
                                          "(ξ_hin) und zurück (ξ_rück) reagiert, und in der Liste beides in mol."},
}};

// What the page alone says: of its camera, of a second tab, of what a
// browser refuses.
constexpr std::array<SharedText, 16> page_only{{
    {"teilen_vorhersagen_hinweis", "Wer den Link öffnet, gibt erst eine Vorhersage ab und sieht danach das Ergebnis."},
    {"sammeln_hinweis_kamera", "Die Links der Gruppen hier einfügen, alle auf einmal: aus dem Chat, dem Forum der "
                               "Lernplattform oder einer E-Mail. Oder ihre QR-Codes nacheinander vor die Kamera "
                               "halten. Die Zeilen jedes Links kommen einmal in die Messreihe, unter dem Namen seiner "
                               "Gruppe."},
    {"kamera_lesen", "Mit der Kamera lesen"},
    {"kamera_fertig", "Fertig"},
    {"kamera_startet", "Die Kamera startet …"},
    {"kamera_laeuft", "Die Kamera läuft. Bitte die QR-Codes der Gruppen nacheinander davorhalten."},
    {"kamera_verborgen", "Die Kamera ist aus, weil die Seite nicht mehr zu sehen war. Bitte noch einmal „Mit der "
                         "Kamera lesen“ wählen."},
    {"kamera_unsicher", "Die Kamera steht der Seite nur offen, wenn sie über https:// oder als Datei geöffnet ist. "
                        "Bitte die Seite so öffnen oder die Links der Gruppen einfügen."},
    {"kamera_keine", "Es ist keine Kamera zu finden. Bitte eine Kamera anschließen oder die Links der Gruppen "
                     "einfügen."},
    {"kamera_verweigert", "Der Zugriff auf die Kamera ist nicht erlaubt. Bitte ihn in den Einstellungen des Browsers "
                          "für diese Seite erlauben und noch einmal „Mit der Kamera lesen“ wählen."},
    {"kamera_belegt", "Die Kamera lässt sich nicht öffnen: eine andere Anwendung nutzt sie vielleicht. Bitte sie "
                      "schließen und noch einmal „Mit der Kamera lesen“ wählen."},
    {"kamera_ohne_leser", "Der QR-Leser der Seite lässt sich nicht laden, die Kamera ist wieder aus. Bitte die Seite "
                          "neu laden oder die Links der Gruppen einfügen."},
    {"hier_weiterarbeiten", "Hier weiterarbeiten"},
    {"anderer_tab", "Die Seite ist schon in einem anderen Tab offen: Was hier gemacht wird, wird nicht aufbewahrt. "
                    "„Hier weiterarbeiten“ holt die Arbeit aus dem anderen Tab hierher."},
    {"anderer_tab_weiter", "Die Arbeit geht in einem anderen Tab weiter: Was hier gemacht wird, wird nicht mehr "
                           "aufbewahrt. „Hier weiterarbeiten“ holt sie wieder hierher."},
    {"hier_aufbewahrt", "Hier wird die Arbeit jetzt aufbewahrt."},
}};

} // namespace

std::span<const SharedText> page_texts()
{
    return page_only;
}

std::span<const SharedText> shared_texts()
{
    return shared;
}

std::string_view shared_text(std::string_view name)
{
    const auto found = std::find_if(shared.begin(), shared.end(), [name](const SharedText &t) { return t.name == name; });
    if (found == shared.end())
        std::abort();
    return found->text;
}

std::string_view hilfe_text()
{
    // Each piece after the first begins with a blank, or the joined sentences would run together.
    return "Für die Anzahl der Teilchen A Werte bis maximal 1000 eingeben."
           " Teilchenzahl B in aller Regel auf 0 belassen."
           " Die Geschwindigkeitskonstanten immer kleiner als 1 wählen."
           " Für die Spielzüge maximal einen Wert von 1000 eingeben.";
}
