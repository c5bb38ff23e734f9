#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind student hears: Orca, the screen reader of the Linux desktop,
listens while the program is worked with real key presses, and every step
must be answered with the speech it expects, in the desktop window or in
the page in a browser:

    speech_check.py window  build/desktop/dornavel
    speech_check.py chromium build-web/web/dornavel.html
    speech_check.py firefox  build-web/web/dornavel.html

Everything runs on a private desktop of its own (Xvfb, a D-Bus session with
its accessibility bus, a speech server whose only voice is silent), so it
disturbs no one and needs no sound. Each step waits until Orca has said
what it expects, up to a limit, so that it holds on a busy machine; what
Orca said is printed step by step."""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "web"))
import camera_video  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
# The groups' codes that Chromium's fake camera shows, made by the build's
# own QR encoder.
QR_MODULES = pathlib.Path(__file__).resolve().parents[2] / "build" / "tests" / "qr_modules"
CAMERA_CODES = ["#m=100_0_0.1_0.05_60&gruppe=Gelb", "#m=200_0_0.1_0.05_60&m=50_50_0.1_0.05_60&gruppe=Lila"]
WAIT = float(os.environ.get("DORNAVEL_SPEECH_SECONDS", "30"))

BERECHNUNG = r"Berechnung.*Berechnet die Spielzüge und zeigt Liste und Kurven"
HILFE = r"Hilfe.*Zeigt Hinweise zu sinnvollen Eingabewerten"
EMPTY_LIST = r"Anzahl A und B je Spielzug.*list.*Noch keine Berechnung"
HEADING = r"Spalten Spielzug, Anzahl A, Anzahl B"
ANNOUNCED = r"Berechnung fertig: 20 Spielzüge\. Nach Spielzug 20 A 67 und B 33\. Neu in der Messreihe: Nr\. 1\."
PLOT = (r"Teilchen A bzw\. B in Abhängigkeit der Spielzüge.*Zwei Kurven über 20 Spielzüge\. "
        r"Zu Beginn A 100 und B 0, nach Spielzug 20 A 67 und B 33\. Ab Spielzug \d+ bleiben A 67 und B 33 gleich\.")
MESSAGE = r"dornavel_ab.*Für die Anzahl der Teilchen A Werte bis maximal 1000 eingeben\..*OK"
DISTURBED = r"Störung nach Spielzug 5 \(A \+ 20\): vorher .*B : A vorher"
DISTURBANCE_LINE = r"Störung nach Spielzug 5: A \+ 20 → A"
# The page opened with a task link that sets the fields and one disturbance.
DISTURBED_TASK = "#a=100&b=0&k1=0.5&k2=0.5&z=20&s=5_20___"
# A task that asks for the group's prediction before its run.
PREDICTION_TASK = "#a=100&b=0&k1=0.1&k2=0.05&z=60&berechnung=1&vh=1"
# The page opened with the ester's task, not yet run.
REACTION_TASK = ("#r=Ethans%C3%A4ure+%2B+Ethanol+%E2%87%8C+Ethylethanoat+%2B+Wasser&rn=1&rn=1&rn=0&rn=0&rv=1&rea=50"
                 "&rdh=0&rt=298.15&rk1=0.1&rk2=0.025&rz=150")
BACK = {"Tab": "shift+Tab", "shift+Tab": "Tab"}
MEASURED = "0;100;0\n2;56;44\n4;38,5;61,5"
FITTED = r"Angepasst an 6 Messwerte: k1 = 0,\d+ und k2 = 0,\d+, mittlere Abweichung \d+,\d\d\."
SHARE = (r"dornavel_ab.*Dieser Link öffnet das Programm mit den Werten, die jetzt in den fünf Feldern stehen\."
         r".*Link zur Aufgabe.*#a=100&b=0&k1=0\.5&k2=0\.5&z=20")


def steps(front_end):
    """(what is done, the keys or text, what must be heard) for each step."""
    page = front_end != "window"
    yield ("Tab to the second field", ("key", "Tab"), [r"Anzahl der Teilchen B"])
    yield ("Shift+Tab back to the first", ("key", "shift+Tab"), [r"Anzahl der Teilchen A"])
    yield ("type 100", ("type", "100"), [r"1"])
    yield ("Tab", ("key", "Tab"), [r"Anzahl der Teilchen B"])
    yield ("Tab", ("key", "Tab"), [r"Geschwindigkeitskonstante A nach B"])
    yield ("type 0.5", ("type", "0.5"), [r"5"])
    yield ("Tab", ("key", "Tab"), [r"Geschwindigkeitskonstante B nach A"])
    yield ("type 0.5", ("type", "0.5"), [r"5"])
    yield ("Tab to Berechnung", ("key", "Tab"), [BERECHNUNG])
    yield ("Tab to the empty list", ("key", "Tab"), [EMPTY_LIST])
    yield ("Tab", ("key", "Tab"), [r"Anzahl der Spielzüge"])
    yield ("type 20", ("type", "20"), [r"0"])
    yield ("Shift+Tab to the empty list", ("key", "shift+Tab"), [EMPTY_LIST])
    yield ("Shift+Tab to Berechnung", ("key", "shift+Tab"), [BERECHNUNG])
    yield ("Space: the run is announced", ("key", "space"), [ANNOUNCED])
    # The focus stayed on "Berechnung": the next Tab enters the list.
    yield ("Tab into the list", ("key", "Tab"), [HEADING])
    yield ("Down", ("key", "Down"), [r"Spielzug 1: A 75, B 25"])
    yield ("Down", ("key", "Down"), [r"Spielzug 2: A 69, B 31"])
    yield ("Up", ("key", "Up"), [r"Spielzug 1: A 75, B 25"])
    yield ("Up, over the rule to the heading", ("key", "Up"), [HEADING])
    yield ("Tab", ("key", "Tab"), [r"Anzahl der Spielzüge"])
    yield ("Tab to the plot", ("key", "Tab"), [PLOT])
    yield ("Tab to Hilfe", ("key", "Tab"), [HILFE])
    yield ("Space: the message", ("key", "space"), [MESSAGE])
    if page:
        yield ("Return: OK, the focus back on Hilfe", ("key", "Return"), [HILFE])
        yield ("Tab to Übergänge", ("key", "Tab"), [r"Übergänge.*button"])
        yield ("Space: the view on, the transfers heard", ("key", "space"),
               [r"Übergänge je Spielzug: Spielzug 1: .* von A nach B, .* von B nach A"])
        yield ("Space: off again", ("key", "space"), [r"not pressed"])
        yield ("Tab to Q und K, and what it shows", ("key", "Tab"), [r"Q und K.*button.*Q = B : A je Spielzug"])
        yield ("Space: the view on, Q against K heard", ("key", "space"),
               [r"Q = 0, noch fehlt B; K = 0,5: Von A nach B geht mehr als zurück"])
        yield ("Space: off again", ("key", "space"), [r"not pressed"])
        yield ("Tab to the rule", ("key", "Tab"), [r"Regel.*nacheinander: k2 vom vermehrten B.*radio button"])
        if front_end == "chromium":
            # Orca in Firefox reads the arrow keys in its browse mode, by
            # character, and leaves the choice as it is.
            yield ("Right: gleichzeitig", ("key", "Right"), [r"gleichzeitig: wie mit zwei Glasrohren"])
            yield ("Left: nacheinander again", ("key", "Left"), [r"nacheinander: k2 vom vermehrten B"])
        yield ("Tab to the equation of Reaktion", ("key", "Tab"), [r"Reaktion"])
        yield ("Tab to Übernehmen", ("key", "Tab"), [r"Übernehmen.*button"])
        yield ("Tab to Beispiele", ("key", "Tab"), [r"Beispiele"])
        yield ("Tab to the region's Berechnung", ("key", "Tab"), [r"Berechnung.*button"])
        yield ("Tab to Tabellen kopieren", ("key", "Tab"), [r"Tabellen kopieren.*button"])
        yield ("Tab to the reactions' Messreihe leeren", ("key", "Tab"), [r"Messreihe leeren.*button"])
        yield ("Tab to Störung hinzufügen", ("key", "Tab"), [r"Störung hinzufügen.*button"])
        yield ("Space: a disturbance, the focus in its turn", ("key", "space"), [r"Störung 1.*nach Spielzug"])
        yield ("type 5", ("type", "5"), [r"5"])
        yield ("Tab to its change of A", ("key", "Tab"), [r"A ändern um"])
        yield ("Tab to its change of B", ("key", "Tab"), [r"B ändern um"])
        yield ("Tab to its new k1", ("key", "Tab"), [r"neues k1"])
        yield ("Tab to its new k2", ("key", "Tab"), [r"neues k2"])
        yield ("Tab to Entfernen", ("key", "Tab"), [r"Störung 1 entfernen.*button"])
        yield ("Space: gone, and said so", ("key", "space"), [r"Störung 1 ist entfernt\."])
        yield ("Tab to the Messreihe", ("key", "Tab"), [r"Messreihe"])
        yield ("Tab to the row's box", ("key", "Tab"), [r"im Diagramm column header.*Nr\. 1 im Diagramm check ?box"])
        yield ("the cell before it", ("key", "alt+shift+Left"), [r"\b3\b"])
        yield ("the cell before that: K", ("key", "alt+shift+Left"), [r"0,50"])
        yield ("the cell above it: the heading", ("key", "alt+shift+Up"), [r"K aus k1, k2"])
        yield ("the cell before that", ("key", "alt+shift+Left"), [r"B : A"])
        yield ("back down", ("key", "alt+shift+Down"), [r"0,50"])
        yield ("Tab to the row's box again", ("key", "Tab"), [r"Nr\. 1 im Diagramm check ?box"])
        yield ("Tab to Entfernen", ("key", "Tab"), [r"Nr\. 1 entfernen.*button"])
        if front_end == "chromium":
            # The only row gone, the focus goes on to "Messreihe leeren".
            # Orca in Firefox says the status there and then, on a busy
            # machine, nothing for the next keys, not even their names.
            yield ("Space: the row removed, and said so", ("key", "space"),
                   [r"Messreihe leeren.*button", r"Nr\. 1 ist entfernt\."])
            yield ("Ctrl+Z: the row back, the focus on it, and said so", ("key", "ctrl+z"),
                   [r"Nr\. 1 im Diagramm check ?box", r"Die Zeile ist wieder da\."])
            yield ("Tab to its Entfernen", ("key", "Tab"), [r"Nr\. 1 entfernen.*button"])
            yield ("Tab to Messreihe kopieren", ("key", "Tab"), [r"Messreihe kopieren.*button"])
        else:
            yield ("Tab to Messreihe kopieren", ("key", "Tab"), [r"Messreihe kopieren.*button"])
        yield ("Tab to Messreihe leeren", ("key", "Tab"), [r"Messreihe leeren.*button"])
        yield ("Tab to Ergebnisse sammeln", ("key", "Tab"), [r"Ergebnisse sammeln.*button"])
        yield ("Space: the dialog, the focus in its text", ("key", "space"),
               [r"dialog.*Die Links der Gruppen hier einfügen", r"Text mit den Links"])
        yield ("type a group's link", ("type", "#m=100_0_0.1_0.05_60&gruppe=Rot"), [r"t"])
        yield ("Tab to In die Messreihe", ("key", "Tab"), [r"In die Messreihe.*button"])
        yield ("Space: what joined, heard", ("key", "space"), [r"1 Zeile aus 1 Link in die Messreihe\."])
        yield ("Tab to Mit der Kamera lesen", ("key", "Tab"), [r"Mit der Kamera lesen.*button"])
        if front_end == "chromium":
            # Chromium's fake camera plays two groups' codes (CAMERA_CODES).
            yield ("Space: the camera on, each code read heard", ("key", "space"),
                   [r"Gruppe Gelb: 1 Zeile", r"Gruppe Lila: 2 Zeilen"])
            yield ("Space on Fertig: the camera off", ("key", "space"),
                   [r"Die Kamera ist aus\. 2 QR-Codes gelesen\."])
        # Back on the page, the next Tab shows where the focus came back to.
        yield ("Escape: the dialog closed", ("key", "Escape"), [])
        yield from measured_values()
        yield ("Tab to In die Felder übernehmen", ("key", "Tab"), [r"In die Felder übernehmen.*button"])
        yield ("Tab to Speichern", ("key", "Tab"), [r"Speichern.*button"])
        yield ("Tab to Öffnen", ("key", "Tab"), [r"Öffnen.*button"])
        yield ("Tab to Aufgabe teilen", ("key", "Tab"), [r"Aufgabe teilen.*button"])
        yield ("Space: the dialog with the link", ("key", "space"), [SHARE])
        yield ("Tab to the choice", ("key", "Tab"), [r"Ergebnis gleich zeigen.*check ?box"])
        yield ("Tab to the second choice", ("key", "Tab"), [r"Messreihe mitgeben.*check ?box"])
        yield ("Tab to the third choice", ("key", "Tab"), [r"Messwerte mitgeben.*check ?box"])
        yield ("Tab to the fourth choice", ("key", "Tab"), [r"Erst vorhersagen.*check ?box.*erst eine Vorhersage"])
        yield ("Tab to QR-Code groß zeigen", ("key", "Tab"), [r"QR-Code groß zeigen.*button"])
        yield ("Space: the code alone", ("key", "space"), [r"QR-Code zur Aufgabe", r"Schließen.*button"])
        # Back in the dialog, the next Tab shows where the focus came back to.
        yield ("Escape: back to the dialog", ("key", "Escape"), [])
        yield ("Tab to Link kopieren", ("key", "Tab"), [r"Link kopieren.*button"])
        yield ("Tab to OK", ("key", "Tab"), [r"OK.*button"])
        # Orca in Firefox says nothing when the focus comes back from a
        # dialog in the footer; the next Tab shows where it is.
        yield ("Return: OK", ("key", "Return"), [])
        yield ("Tab from Aufgabe teilen", ("key", "Tab"), [r"Protokoll drucken.*button"])
        yield ("Tab to Lizenzen und Quelltext", ("key", "Tab"), [r"Lizenzen und Quelltext.*button"])
    else:
        # Without a window manager nothing gives the window back its
        # activation when the message closes; a desktop does that itself.
        yield ("Return: OK", ("key", "Return"), [])
        yield ("the window active again: the focus back on Hilfe", ("focus", ""), [HILFE])
        yield ("Ctrl+M: the Messreihe in its window", ("key", "ctrl+m"), [r"Messreihe.*table with 1 row"])
        # The first key in the table chooses the row, which is read whole.
        yield ("Right: the first row", ("key", "Right"), [r"1\. \| 100\. \| 0\. \| 0,5\..*nicht im Diagramm"])
        yield ("Right: a cell with its heading", ("key", "Right"), [r"\bB column header 0\b"])
        yield ("Right: the next", ("key", "Right"), [r"\bk1 column header 0,5\b"])
        yield ("Tab to Kopieren", ("key", "Tab"), [r"Kopieren.*button"])
        yield ("Tab to Zeile entfernen", ("key", "Tab"), [r"Zeile entfernen.*button"])
        yield ("Tab to Messreihe leeren", ("key", "Tab"), [r"Messreihe leeren.*button"])
        yield ("Tab to Ergebnisse sammeln", ("key", "Tab"), [r"Ergebnisse sammeln.*button"])
        yield ("Space: the dialog, the focus in its text", ("key", "space"),
               [r"Ergebnisse sammeln", r"Text mit den Links"])
        yield ("type a group's link", ("type", "#m=100_0_0.1_0.05_60&gruppe=Rot"), [r"t"])
        yield ("Tab to In die Messreihe", ("key", "Tab"), [r"In die Messreihe.*button"])
        yield ("Space: what joined, heard", ("key", "space"), [r"1 Zeile aus 1 Link in die Messreihe\."])
        yield ("Escape: the dialog closed", ("key", "Escape"), [])
        # As the program's window after the message, the Messreihe's gets
        # its activation back from a desktop, which Xvfb alone has not.
        yield ("the Messreihe's window active again: back on the button", ("activate", "^Messreihe"),
               [r"Ergebnisse sammeln.*button"])
        yield from measured_values()
        yield from disturbed_run()
        yield from reaction_window()


def disturbed_run():
    """In the window: a disturbance typed in its window (Ctrl+T), the run
    announced with it, and its line in the list."""
    yield ("the program's window again", ("focus", ""), [HILFE])
    yield ("Ctrl+T: the disturbances' window", ("key", "ctrl+t"), [r"Störung 1, nach Spielzug"])
    yield ("type 5", ("type", "5"), [r"5"])
    # Orca under Xvfb says nothing for the first Tab in this window after
    # it opens; Shift+Tab back and the next Tab are spoken and show where
    # the focus is.
    yield ("Tab to its change of A", ("key", "Tab"), [])
    yield ("Shift+Tab back to its turn", ("key", "shift+Tab"), [r"Störung 1, nach Spielzug"])
    yield ("Tab to its change of A", ("key", "Tab"), [])
    yield ("type 20", ("type", "20"), [r"0"])
    yield ("the program's window again", ("focus", ""), [HILFE])
    for target in ("the plot", "the fifth field", "the list", "Berechnung"):
        yield (f"Shift+Tab to {target}", ("key", "shift+Tab"), [])
    yield from disturbed_run_heard()
    yield ("Ctrl+U: the view Übergänge, the transfers heard", ("key", "ctrl+u"),
           [r"Übergänge je Spielzug: Spielzug 1: .* von A nach B, .* von B nach A"
            r".*Nach der Störung nach Spielzug 5 "])
    yield ("Down: the next turn with its transfers", ("key", "Down"),
           [r"Spielzug 6: A \d+, B \d+; \d+,\d\d von A nach B, \d+,\d\d von B nach A"])
    yield ("Ctrl+K: the view Q und K, Q against K heard, after the disturbance again", ("key", "ctrl+k"),
           [r"Q = B : A gegen K auf einer logarithmischen Achse.*Nach der Störung nach Spielzug 5: Q = "])
    yield ("Ctrl+G: the rule gleichzeitig, heard", ("key", "ctrl+g"),
           [r"Regel gleichzeitig: wie mit zwei Glasrohren\. Sie gilt ab der nächsten Berechnung\."])
    yield ("Shift+Tab to Berechnung", ("key", "shift+Tab"), [BERECHNUNG])
    yield ("Space: the run announced with its rule", ("key", "space"),
           [r"Berechnung fertig: 20 Spielzüge\..*Regel gleichzeitig: beide Übergänge vom Stand zu Beginn des "
            r"Spielzugs, wie mit zwei Glasrohren\."])


def reaction_window():
    """In the window Reaktion (Ctrl+R): an example chosen, its fields, and its
    run heard."""
    yield ("Ctrl+R: the window Reaktion, the focus in its equation", ("key", "ctrl+r"), [r"Reaktion"])
    yield ("Tab to Übernehmen", ("key", "Tab"), [r"Übernehmen.*button"])
    yield ("Tab to Beispiele", ("key", "Tab"), [r"Beispiele.*combo box"])
    # Orca under Xvfb says nothing for the choice itself; the next Tab
    # shows what it made.
    yield ("Down: the ester equilibrium", ("key", "Down"), [])
    yield ("Tab to its first amount", ("key", "Tab"), [r"n\(Ethansäure\) am Anfang in mol"])
    yield ("Return: the run, heard", ("key", "Return"),
           [r"Nach Spielzug 150: c\(Ethansäure\) = 0,333 mol/L.*0,667 mol Ethylethanoat im Gleichgewicht"])
    # On past the other fields to the views.
    for _ in range(9):
        yield ("Tab", ("key", "Tab"), [])
    yield ("Tab to Q und K", ("key", "Tab"), [r"Q und K check box not checked"])
    yield ("Tab to Übergänge, and what it shows", ("key", "Tab"),
           [r"Übergänge check box not checked.*hin \(ξ_hin\) und zurück \(ξ_rück\)"])
    yield ("Space: the view on, its words heard", ("key", "space"),
           [r"checked", r"Übergänge: Gleich schnell ab Spielzug \d+; im Spielzug 150 ξ_hin = 0,011 mol"])
    yield ("Shift+Tab to Q und K", ("key", "shift+Tab"), [r"Q und K check box not checked"])
    yield ("Space: Q against K_c heard", ("key", "space"),
           [r"checked", r"Q = 0, noch fehlt ein Produkt; K_c = 4: Die Hinreaktion überwiegt"])
    yield from reaction_disturbance()


def reaction_disturbance():
    """A disturbance of the reaction: the volume, the temperature and a
    catalyst after one turn, each field heard, and the run said with them."""
    yield ("Shift+Tab to Berechnung", ("key", "shift+Tab"), [r"Berechnung.*button"])
    yield ("Shift+Tab to Störung hinzufügen", ("key", "shift+Tab"), [r"Störung hinzufügen.*button"])
    yield ("Space: a disturbance, the focus in its turn", ("key", "space"), [r"Störung 1, nach Spielzug"])
    yield ("type 50", ("type", "50"), [r"0"])
    # Orca under Xvfb says nothing when Tab moves between the fields of a
    # disturbance made in this window after it opened (the game's
    # disturbances' window shows the same); what was typed shows where the
    # focus went: the run below says it.
    for what in ("Ethansäure", "Ethanol", "Ethylethanoat", "Wasser", "k1", "k2", "volume"):
        yield (f"Tab to its {what}", ("key", "Tab"), [])
    yield ("type 2", ("type", "2"), [r"2"])
    yield ("Tab to its new temperature", ("key", "Tab"), [])
    yield ("type 308", ("type", "308"), [r"8"])
    yield ("Tab to its catalyst", ("key", "Tab"), [])
    yield ("type 5", ("type", "5"), [r"5"])
    yield ("Tab to its Entfernen", ("key", "Tab"), [r"Störung 1 entfernen.*button"])
    yield ("Tab to Störung hinzufügen", ("key", "Tab"), [r"Störung hinzufügen.*button"])
    yield ("Tab to Berechnung", ("key", "Tab"), [r"Berechnung.*button"])
    yield ("Space: the run with the three, heard", ("key", "space"),
           [r"Störung nach Spielzug 50: V = 2 L, T = 308 K \(34,85 °C\), Katalysator: beide Aktivierungsenergien "
            r"− 5 kJ/mol.*Der Katalysator nach Spielzug 50 macht k1 und k2 je 7,047-mal so groß; K_c ändert er "
            r"nicht: 4\. Im Gleichgewicht ohne ihn ab Spielzug \d+, mit ihm ab Spielzug \d+\."])


def prediction(front_end):
    """A task that asks for the group's prediction first: "Berechnung" asks
    for it, its fields and statements are heard, and the run with the
    prediction beside the result."""
    page = front_end != "window"
    if page:
        for _ in range(3):
            yield ("Tab", ("key", "Tab"), [])
        yield ("Tab to Berechnung", ("key", "Tab"), [BERECHNUNG])
        yield ("Space: the prediction asked for first", ("key", "space"),
               [r"Erst vorhersagen: Bitte zuerst die Vorhersage abgeben"])
        yield ("Return: OK, back on Berechnung", ("key", "Return"), [BERECHNUNG])
        for _ in range(4):
            yield ("Tab", ("key", "Tab"), [])
        yield ("Tab to the prediction of A", ("key", "Tab"), [r"Anzahl der Teilchen A nach dem letzten Spielzug"])
    else:
        # Without a window manager the dialog that opened beside the window
        # is given its activation here, as a desktop gives it.
        yield ("the dialog active: its first field", ("activate", "^Erst vorhersagen"),
               [r"Anzahl der Teilchen A nach dem letzten Spielzug"])
    yield ("type 50", ("type", "50"), [r"0"])
    if page:
        yield ("Tab to the prediction of B", ("key", "Tab"), [r"Anzahl der Teilchen B nach dem letzten Spielzug"])
    else:
        # Orca under Xvfb says nothing for the first Tab in a window after it
        # opens; Shift+Tab back and the next Tab are spoken.
        yield ("Tab to the prediction of B", ("key", "Tab"), [])
        yield ("Shift+Tab back to A", ("key", "shift+Tab"), [r"Anzahl der Teilchen A nach dem letzten Spielzug"])
        yield ("Tab to the prediction of B", ("key", "Tab"), [r"Anzahl der Teilchen B nach dem letzten Spielzug"])
    yield ("type 50", ("type", "50"), [r"0"])
    for statement in (r"Im Gleichgewicht hören die Übergänge auf\.", r"Im Gleichgewicht sind von allen Stoffen",
                      r"Hin- und Rückreaktion laufen im Gleichgewicht"):
        yield ("Tab to a statement's answers", ("key", "Tab"), [statement, r"stimmt.*radio"])
        yield ("Space: stimmt", ("key", "space"), [r"checked|selected"])
    yield ("Tab to Vorhersage abgeben", ("key", "Tab"), [r"Vorhersage abgeben.*button"])
    yield ("Space: the run, the prediction beside the result", ("key", "space"),
           [r"Vorhersage: A 50, B 50; berechnet: A 34,5, B 65,5\..*Eure Antwort: stimmt"])


def reaction_page(front_end):
    """On the page, opened with the ester's task: the region's equation, its
    message, the examples, its fields, the run, its list and its plot heard."""
    for _ in range(11):
        yield ("Tab", ("key", "Tab"), [])
    yield ("Tab to the equation", ("key", "Tab"), [r"Reaktion.*Ethansäure"])
    yield ("End", ("key", "End"), [])
    yield ("type a + too many", ("type", " +"), [r"plus"])
    yield ("Return: the message names what is wrong", ("key", "Return"), [r"Reaktion: nach „\+“ fehlt ein Stoff\."])
    yield ("Return: OK, back in the equation", ("key", "Return"), [r"Reaktion"])
    yield ("End", ("key", "End"), [])
    yield ("BackSpace", ("key", "BackSpace"), [])
    yield ("BackSpace", ("key", "BackSpace"), [])
    yield ("Tab to Übernehmen", ("key", "Tab"), [r"Übernehmen.*button"])
    yield ("Tab to Beispiele", ("key", "Tab"), [r"Beispiele"])
    if front_end == "chromium":
        # Orca in Firefox reads the arrow keys in its browse mode.
        yield ("Down: the next example", ("key", "Down"), [r"H.?2 \+ I.?2 ⇌ 2 HI"])
        yield ("Up: the ester's again", ("key", "Up"), [r"Ethansäure \+ Ethanol ⇌ Ethylethanoat \+ Wasser"])
    yield ("Tab to its first amount", ("key", "Tab"), [r"n\(Ethansäure\) am Anfang in mol"])
    for field in (r"n\(Ethanol\)", r"n\(Ethylethanoat\)", r"n\(Wasser\)", r"Volumen in L", r"Ea der Hinreaktion",
                  r"ΔH in kJ/mol", r"Temperatur in K", r"Störung hinzufügen.*button"):
        yield ("Tab", ("key", "Tab"), [field])
    yield ("Tab to the region's Berechnung", ("key", "Tab"), [r"Berechnung.*button"])
    yield ("Space: the run, heard", ("key", "space"),
           [r"Nach Spielzug 150: c\(Ethansäure\) = 0,333 mol/L.*0,667 mol Ethylethanoat im Gleichgewicht"])
    yield ("Tab to Q und K", ("key", "Tab"), [r"Q und K.*button"])
    yield ("Tab to Übergänge", ("key", "Tab"), [r"Übergänge.*button"])
    yield ("Tab to the list", ("key", "Tab"), [r"Stoffmengen je Spielzug"])
    yield ("Tab to the plot, and its words", ("key", "Tab"),
           [r"Stoffmengen in Abhängigkeit der Spielzüge.*Ethylethanoat"])
    if front_end == "chromium":
        yield ("Shift+Tab back to the list", ("key", "shift+Tab"), [r"Stoffmengen je Spielzug"])
        yield ("Down: its heading", ("key", "Down"), [r"Spielzug.*n\(Ethansäure\) in mol"])
        yield ("Down: the start's line", ("key", "Down"), [r"\b0\b.*1,000.*1,000.*0,000.*0,000"])


def disturbed_page(front_end):
    """On the page, opened with a task link that sets a disturbance: the run
    announced with it, and its line in the list."""
    for field in (r"Anzahl der Teilchen B", r"Geschwindigkeitskonstante A nach B", r"Geschwindigkeitskonstante B nach A"):
        yield ("Tab", ("key", "Tab"), [field])
    yield ("Tab to Berechnung", ("key", "Tab"), [BERECHNUNG])
    yield from disturbed_run_heard()


def disturbed_run_heard():
    yield ("Space: the disturbed run is announced", ("key", "space"), [DISTURBED])
    yield ("Tab into the list", ("key", "Tab"), [HEADING])
    for turn in range(1, 6):
        yield ("Down", ("key", "Down"), [rf"Spielzug {turn}: A"])
    yield ("Down: the disturbance's line", ("key", "Down"), [DISTURBANCE_LINE])


def measured_values():
    """The "Messwerte" area, a table typed into it, and the fit's sentence."""
    yield ("Tab to the Messwerte", ("key", "Tab"), [r"Messwerte"])
    for number, line in enumerate(MEASURED.split("\n")):
        if number:
            yield ("Return", ("key", "Return"), [])
        yield (f"type {line}", ("type", line), [line[-1]])
    yield ("Tab to Einzeichnen", ("key", "Tab"), [r"Einzeichnen.*button"])
    yield ("Space: what is drawn is announced", ("key", "space"), [r"6 Messwerte eingezeichnet\."])
    yield ("Tab to Modell anpassen", ("key", "Tab"), [r"Modell anpassen.*button"])
    yield ("Space: the fit is announced", ("key", "space"), [FITTED])


class Ended(RuntimeError):
    """The program under test ended before its window showed."""


class Desktop:
    """A private desktop: Xvfb, the accessibility bus, a silent speech server."""

    def __init__(self, work):
        self.work = work
        self.processes = []
        home = work / "home"
        runtime = work / "run"
        home.mkdir()
        runtime.mkdir(mode=0o700)
        self.env = dict(os.environ, HOME=str(home), XDG_RUNTIME_DIR=str(runtime),
                        XDG_CONFIG_HOME=str(home / ".config"), LANG="C.UTF-8", LC_ALL="C.UTF-8",
                        GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="0", GTK_MODULES="gail:atk-bridge",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.display = self.free_display()
        self.env["DISPLAY"] = self.display
        self.start(["Xvfb", self.display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"])
        self.until(lambda: self.run(["xdotool", "getdisplaygeometry"]).returncode == 0, "the display")
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.until(lambda: self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                     "/org/a11y/bus", "org.a11y.Bus.GetAddress"]).returncode == 0,
                   "the accessibility bus")
        self.start(["speech-dispatcher", "-s", "-t", "0", "-C", str(HERE), "-L", str(runtime)])

    @staticmethod
    def free_display():
        for number in range(150, 250):
            if not pathlib.Path(f"/tmp/.X11-unix/X{number}").exists() and not pathlib.Path(
                    f"/tmp/.X{number}-lock").exists():
                return f":{number}"
        raise RuntimeError("no free X display number")

    def run(self, command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, check=False)

    def start(self, command, **options):
        log = open(self.work / (pathlib.Path(command[0]).name + ".log"), "ab")
        process = subprocess.Popen(command, env=options.pop("env", self.env), stdout=log, stderr=log, **options)
        self.processes.append(process)
        return process

    @staticmethod
    def until(condition, what, seconds=30):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if condition():
                return
            time.sleep(0.1)
        raise RuntimeError(f"waited {seconds} s in vain for {what}")

    def window(self, title, program):
        found = []

        def shown():
            found[:] = self.run(["xdotool", "search", "--onlyvisible", "--name", title]).stdout.split()
            if not found and program.poll() is not None:
                answers = self.run(["xdotool", "getdisplaygeometry"]).returncode == 0
                raise Ended(f"the program ended (exit {program.returncode}) before a window titled {title} "
                            f"showed; the display {self.display} {'answers' if answers else 'does not answer'}")
            return bool(found)
        # Two minutes: once, on a new machine busy with builds, one was not enough.
        self.until(shown, f"a window titled {title}", 120)
        return found[0]

    def tell_logs(self):
        """What the desktop's programs wrote, for a check that could not go on."""
        for log in sorted(self.work.glob("*.log")):
            lines = log.read_text(encoding="utf-8", errors="replace").splitlines()
            print(f"--- {log.name}, its last lines:", *lines[-15:], sep="\n", file=sys.stderr)
        windows = self.run(["xdotool", "search", "--name", "."]).stdout.split()
        titles = [self.run(["xdotool", "getwindowname", w]).stdout.strip() for w in windows]
        print(f"--- windows on {self.display}: {[t for t in titles if t]}", file=sys.stderr)

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()


class Orca:
    """Orca as installed, its debug log written line by line and read as it grows."""

    SPOKEN = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - SPEECH OUTPUT: '(.*?)'( voice=\w+)?\s*(\{.*\})?\s*$")

    def __init__(self, desktop):
        self.log = desktop.work / "orca.log"
        desktop.start(["/usr/bin/python3", str(HERE / "orca_line_log.py"), "-d", "braille",
                       "-u", str(desktop.work / "home" / "orca"), "--debug-file", str(self.log)])
        desktop.until(lambda: self.log.exists() and "SPEECH: Already initialized" in self.text(), "Orca", 60)
        self.read = 0

    def text(self):
        return self.log.read_text(encoding="utf-8", errors="replace")

    def lines(self):
        return self.text().splitlines()

    def spoken_since(self, start):
        return [m.group(1) for m in map(self.SPOKEN.match, self.lines()[start:]) if m]

    def focus_on(self, name):
        return any("locusOfFocus: [" in line and name in line for line in self.lines())

    def took_caret_for_focus(self, start):
        """Chromium tells of the caret in a field it tabs to just before it
        tells of the focus. When Orca reads the caret's event before the
        field says it is focused, it moves its own focus there without a
        word, and then finds the focus event nothing new: the field's name
        is never spoken (seen now and then on a busy machine)."""
        lines = self.lines()[start:]
        return (any(re.search(r"Changing locusOfFocus from .* to \[entry \| .*\]\. Notify: False", line)
                    for line in lines)
                and any("Setting locusOfFocus to existing locusOfFocus" in line for line in lines))


def launch(front_end, target, desktop, fragment):
    """The program under test, in a window titled Dornavel: the title's pattern and the process.
    Started again, it finds the home folder or the browser's profile as it left them."""
    if front_end == "window":
        return "^Dornavel$", desktop.start([str(target), *([fragment] if fragment else [])])
    url = target.resolve().as_uri() + fragment
    profile = desktop.work / f"{front_end}-profile"
    profile.mkdir(exist_ok=True)
    if front_end == "chromium":
        video = desktop.work / "codes.y4m"
        camera_video.write_video(video, camera_video.program_codes(QR_MODULES, CAMERA_CODES))
        return "^Dornavel", desktop.start([
            "chromium", "--no-sandbox", "--force-renderer-accessibility", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--use-fake-ui-for-media-stream", "--use-fake-device-for-media-stream",
            f"--use-file-for-fake-video-capture={video}", f"--user-data-dir={profile}", f"--app={url}"])
    (profile / "user.js").write_text("".join(f'user_pref("{k}", {v});\n' for k, v in {
        "browser.shell.checkDefaultBrowser": "false", "browser.aboutwelcome.enabled": "false",
        "datareporting.policy.dataSubmissionEnabled": "false", "toolkit.telemetry.reportingpolicy.firstRun": "false",
        "browser.startup.homepage_override.mstone": '"ignore"', "accessibility.force_disabled": "0"}.items()),
        encoding="utf-8")
    # Firefox adds its own name to the window's title.
    return "^Dornavel", desktop.start(["firefox-esr", "--no-remote", "--profile", str(profile), "--kiosk", url])


# A lesson made by a task link with a row, kept, and the program started
# again: the line that says so, "Neu beginnen" and its undo.
KEPT_TASK = "#a=100&b=0&k1=0.5&k2=0.5&z=20&berechnung=1&m=50_0_0.5_0.5_3"
BACK_AGAIN = r"Die Arbeit von vorhin ist wieder da: 2 Zeilen in der Messreihe\."
# Where the window's session saves the lesson and opens it again.
KEPT_FILE = f"/tmp/dornavel-gehoert-{os.getpid()}.dornavel"


def kept_lesson(front_end):
    page = front_end != "window"
    yield ("closed and started again", ("restart", "ctrl+w" if page else "ctrl+q"), [])
    if page:
        for field in range(11):
            yield ("Tab on towards the line", ("key", "Tab"), [])
        yield ("Tab to Neu beginnen, described by the line", ("key", "Tab"), [r"Neu beginnen.*button", BACK_AGAIN])
        yield ("Space: begun anew, and said so", ("key", "space"), [r"Die Stunde beginnt neu\."])
    else:
        yield ("Shift+Tab to Neu beginnen, described by the line", ("key", "shift+Tab"),
               [r"Neu beginnen.*button", BACK_AGAIN])
        yield ("Space: begun anew, and said so", ("key", "space"), [r"Die Stunde beginnt neu\."])
        yield ("Shift+Tab to Rückgängig", ("key", "shift+Tab"), [r"Rückgängig.*button"])
        yield ("Space: the work back, and said so", ("key", "space"),
               [r"Die Arbeit ist wieder wie vorher: 2 Zeilen in der Messreihe\."])
        # Saved through the file dialog, and the same file opened again.
        yield ("Ctrl+S: the dialog to save", ("key", "ctrl+s"), [r"Speichern"])
        yield ("the file's name typed over the one offered", ("key", "ctrl+a"), [])
        yield ("typed", ("type", KEPT_FILE), [])
        yield ("Return: saved, and said so", ("key", "Return"),
               [r"Gespeichert als „" + re.escape(pathlib.Path(KEPT_FILE).name) + r"“ mit 2 Zeilen der Messreihe\."])
        # Without a window manager no window takes the focus when the
        # dialog is gone; one would give it back to the program's.
        yield ("the window focused again", ("focus", ""), [])
        yield ("Ctrl+O: the dialog to open", ("key", "ctrl+o"), [r"Öffnen"])
        yield ("the file's name typed", ("type", KEPT_FILE), [])
        yield ("Return: opened, and said so", ("key", "Return"),
               [r"Die Datei ist geöffnet; ihre 2 Zeilen sind schon in der Messreihe\."])


def check(front_end, target, plan=steps, fragment=""):
    work = pathlib.Path(tempfile.mkdtemp(prefix=f"dornavel-speech-{front_end}-"))
    desktop = Desktop(work)
    failures = []
    try:
        title, program = launch(front_end, target, desktop, fragment)
        window = desktop.window(title, program)
        orca = Orca(desktop)
        desktop.run(["xdotool", "windowactivate", "--sync", window])
        desktop.run(["xdotool", "windowfocus", "--sync", window])
        desktop.until(lambda: orca.focus_on("Anzahl der Teilchen A"), "Orca on the first field", 60)
        time.sleep(1)  # Orca's greeting of the window ends
        heard = []
        for number, (label, (kind, argument), expected) in enumerate(plan(front_end)):
            start = len(orca.lines())
            if kind == "key":
                desktop.run(["xdotool", "key", "--clearmodifiers", argument])
            elif kind == "type":
                desktop.run(["xdotool", "type", "--delay", "120", argument])
            elif kind == "restart":
                # Closed as a person closes it, and started again without the
                # link: what it kept comes back.
                time.sleep(1.5)
                desktop.run(["xdotool", "key", "--clearmodifiers", argument])
                try:
                    program.wait(20)
                except subprocess.TimeoutExpired:
                    program.terminate()
                    program.wait(20)
                title, program = launch(front_end, target, desktop, "")
                window = desktop.window(title, program)
                desktop.run(["xdotool", "windowactivate", "--sync", window])
                desktop.run(["xdotool", "windowfocus", "--sync", window])
            elif kind == "activate":
                found = desktop.run(["xdotool", "search", "--onlyvisible", "--name", argument]).stdout.split()
                if found:
                    desktop.run(["xdotool", "windowactivate", "--sync", found[0]])
                    desktop.run(["xdotool", "windowfocus", "--sync", found[0]])
            else:
                desktop.run(["xdotool", "windowfocus", "--sync", window])
            end = time.monotonic() + WAIT
            again = 2
            while True:
                said = " | ".join(orca.spoken_since(start))
                missing = [pattern for pattern in expected if not re.search(pattern, said, re.S)]
                if not missing or time.monotonic() > end:
                    break
                if again and argument in BACK and orca.took_caret_for_focus(start):
                    # What a listener does who heard nothing: out of the field and back in.
                    again -= 1
                    print(f"{front_end} {number:02d} Orca kept silent on the caret's event: back and forth")
                    desktop.run(["xdotool", "key", "--clearmodifiers", BACK[argument]])
                    time.sleep(0.5)
                    start = len(orca.lines())
                    desktop.run(["xdotool", "key", "--clearmodifiers", argument])
                time.sleep(0.1)
            time.sleep(0.3)  # what Orca adds to the same step
            said = " | ".join(orca.spoken_since(start))
            heard.append(said)
            print(f"{front_end} {number:02d} {label}: {said}")
            if missing:
                failures.append(f"step {number} ({label}): expected {missing}, heard: {said!r}")
        rules = [s for s in heard if re.search(r"-{3,}|minus minus|dash dash", s)]
        if rules:
            failures.append(f"a line of hyphens was spoken: {rules}")
    except RuntimeError:
        desktop.tell_logs()
        raise
    finally:
        desktop.stop()
        if failures and os.environ.get("DORNAVEL_KEEP_SPEECH"):
            print(f"kept: {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print(f"{front_end}: FAILED: {failure}")
    print(f"{front_end}{fragment}: {len(list(plan(front_end))) - len(failures)} passed, {len(failures)} failed")
    return not failures


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("window", "chromium", "firefox"):
        sys.exit("usage: speech_check.py window|chromium|firefox PROGRAM_OR_PAGE")
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ or not os.environ.get("DORNAVEL_SPEECH_BUS"):
        # A D-Bus session of its own, which ends with the check.
        os.execvp("dbus-run-session", ["dbus-run-session", "--", "env", "DORNAVEL_SPEECH_BUS=1",
                                       sys.executable, *sys.argv])
    front_end, target = sys.argv[1], pathlib.Path(sys.argv[2])
    sessions = [(steps, "")]
    # Started again, Firefox now and then opens a second tab of its own and
    # puts the focus elsewhere than the first field, so the steps to the
    # line would not be the same: the kept lesson is heard in the window and
    # in Chromium.
    if front_end != "firefox":
        sessions.append((kept_lesson, KEPT_TASK))
    if front_end != "window":
        # In the window a disturbance is typed into its own window; the page
        # gets one from a task link, in a session of its own.
        sessions.append((disturbed_page, DISTURBED_TASK))
        sessions.append((reaction_page, REACTION_TASK))
    sessions.append((prediction, PREDICTION_TASK))
    # One session alone, by its plan's name, while a change is made.
    if only := os.environ.get("DORNAVEL_SPEECH_ONLY"):
        sessions = [(plan, fragment) for plan, fragment in sessions if plan.__name__ == only]
    passed = True
    for plan, fragment in sessions:
        try:
            passed = check(front_end, target, plan, fragment) and passed
        except Ended as ended:
            # Seen once on a machine busy with builds: the window's program could
            # not reach a display that had just answered. Once more, on a new one.
            print(f"{front_end}: {ended}; once more on a new display", file=sys.stderr)
            passed = check(front_end, target, plan, fragment) and passed
    pathlib.Path(KEPT_FILE).unlink(missing_ok=True)
    sys.exit(0 if passed else 1)


if __name__ == "__main__":
    main()
