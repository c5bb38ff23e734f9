// SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "accessible_role.h"
#include "announcer.h"
#include "application_style.h"
#include "conversions.h"
#include "curve_plot.h"
#include "message_box.h"
#include "run_in_words.h"
#include "turn_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <limits>
#include <tuple>

namespace {

// The layout is drawn in twips, 1/1440 inch: 15 twips make one logical pixel.
constexpr QRect twips(int left, int top, int width, int height)
{
    // The integer division drops any remainder, so sizes stay exact only in multiples of 15: the
    // form's 7455 by 6720 twips become 497 by 448 pixels.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

const QString hilfe_text = QStringLiteral("Für die Anzahl der Teilchen A Werte bis maximal 1000 eingeben.")
    + QStringLiteral(" Teilchenzahl B in aller Regel auf 0 belassen.")
    + QStringLiteral(" Die Geschwindigkeitskonstanten immer kleiner als 1 wählen.")
    + QStringLiteral(" Für die Spielzüge maximal einen Wert von 1000 eingeben.");

// Hands the field's text to the converter as UTF-8. It does no checking of its own:
// berechnung_Click looks for empty fields before it calls this.
double zahl(const QLineEdit *field)
{
    return text_zu_zahl(field->text().toStdString());
}

} // namespace

// Builds the whole window in dependency order. A label must exist before its field, because
// add_field ties the two together, and all the controls must exist before set_focus_order links
// them. Each control gets the form as its parent, so Qt deletes it with the form and the stored
// pointers need no cleanup.
Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    // A top-level window to screen readers, not a filler inside one.
    set_accessible_role("Form1", QAccessible::Window);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Dornavel"));
    // Child widgets inherit this font; the title label and the "Berechnung" button replace it with
    // larger sizes of the same family.
    setFont(program_font(8));
    resize(twips(0, 0, 7455, 6720).size());

    add_label("Label1", QStringLiteral("Simulation des Dornavels A/B"), twips(1320, 120, 4575, 375))
        ->setFont(program_font(13.5));
    hilfe = add_button("hilfe", QStringLiteral("Hilfe"), twips(6720, 120, 495, 375));
    QLabel *label2 = add_label("Label2", QStringLiteral("Anzahl der Teilchen A"), twips(360, 840, 1815, 255));
    text_a = add_field("text_a", QString(), twips(2400, 840, 615, 285), label2);
    QLabel *label4 = add_label("Label4", QStringLiteral("Geschwindigkeitskonstante A->B"), twips(3360, 840, 2415, 255));
    text_k1 = add_field("text_k1", QString(), twips(6000, 840, 615, 285), label4);
    QLabel *label3 = add_label("Label3", QStringLiteral("Anzahl der Teilchen B"), twips(360, 1320, 1815, 255));
    text_b = add_field("text_b", QStringLiteral("0"), twips(2400, 1320, 615, 285), label3);
    QLabel *label5 = add_label("Label5", QStringLiteral("Geschwindigkeitskonstante B->A"), twips(3360, 1320, 2415, 255));
    text_k2 = add_field("text_k2", QString(), twips(6000, 1320, 615, 285), label5);
    QLabel *label6 = add_label("Label6", QStringLiteral("Anzahl der Spielzüge"), twips(360, 1800, 1575, 255));
    text_z = add_field("text_z", QString(), twips(2400, 1800, 615, 285), label6);
    berechnung = add_button("berechnung", QStringLiteral("Berechnung"), twips(4560, 2160, 2055, 375));
    berechnung->setFont(program_font(12));
    QLabel *label7 = add_label("Label7", QStringLiteral("Teilchen A bzw. B in Abhängigkeit der Spielzüge"),
                               twips(360, 2400, 3615, 255));

    diagramm = new CurvePlot(this);
    diagramm->setObjectName(QStringLiteral("diagramm"));
    diagramm->setGeometry(twips(240, 2760, 4215, 3855));

    list_ausgabe = new TurnList(this);
    list_ausgabe->setObjectName(QStringLiteral("list_ausgabe"));
    list_ausgabe->setGeometry(twips(4560, 2760, 2535, 3765));

    // A voice reads "->" as punctuation; the captions keep their arrows.
    // Screen readers name a field by its label, so both carry the name.
    for (auto [label, field, name] : {std::tuple(label4, text_k1, "Geschwindigkeitskonstante A nach B"),
                                      std::tuple(label5, text_k2, "Geschwindigkeitskonstante B nach A")}) {
        // This has to come after add_field, which has already set the field's name to the caption
        // with the arrow.
        label->setAccessibleName(QString::fromUtf8(name));
        field->setAccessibleName(QString::fromUtf8(name));
    }
    hilfe->setAccessibleDescription(QStringLiteral("Zeigt Hinweise zu sinnvollen Eingabewerten."));
    berechnung->setAccessibleDescription(QStringLiteral("Berechnet die Spielzüge und zeigt Liste und Kurven."));
    announcer = new Announcer(this);
    announcer->setObjectName(QStringLiteral("announcer"));
    list_ausgabe->setAccessibleName(QStringLiteral("Anzahl A und B je Spielzug"));
    // Takes the caption's own text, so the spoken name follows any change to the wording of
    // Label7.
    diagramm->setAccessibleName(label7->text());

    connect(berechnung, &QPushButton::clicked, this, &Form1::berechnung_Click);
    connect(hilfe, &QPushButton::clicked, this, &Form1::hilfe_Click);

    set_focus_order();
    text_a->setFocus();
}

QLabel *Form1::add_label(const char *name, const QString &caption, const QRect &place)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Expects a label that already has its final caption, since the accessible name is copied from it
// here and does not follow later changes. The label itself stays a plain child of the form; the
// buddy link owns nothing.
QLineEdit *Form1::add_field(const char *name, const QString &text, const QRect &place, QLabel *label)
{
    auto *field = new QLineEdit(text, this);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(place);
    // QLineEdit otherwise stops at 32767 characters and cuts longer input.
    field->setMaxLength(std::numeric_limits<int>::max());
    // Screen readers name the field by the caption beside it.
    label->setBuddy(field);
    field->setAccessibleName(label->text());
    return field;
}

QPushButton *Form1::add_button(const char *name, const QString &caption, const QRect &place)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setDefault(false);
    // StrongFocus lets the button take focus by Tab as well as by click, which its place in
    // set_focus_order relies on.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Without this, Tab would follow the order of creation, which starts with "Hilfe". Each call
// places one widget directly behind its predecessor, so the pairs must be linked from front to
// back: nine widgets take eight calls, the last one joining diagramm to hilfe. A new control needs
// an entry here and a larger array size.
void Form1::set_focus_order()
{
    const std::array<QWidget *, 9> order{text_a,       text_b, text_k1,  text_k2, berechnung,
                                         list_ausgabe, text_z, diagramm, hilfe};
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void Form1::hilfe_Click()
{
    zeige_meldung(this, hilfe_text);
}

// Runs one calculation from input to output. The list is emptied first, so every early return
// leaves it blank, while the diagram is redrawn only after a computed run.
void Form1::berechnung_Click()
{
    list_ausgabe->clear();
    for (const QLineEdit *field : {text_a, text_b, text_k1, text_k2, text_z}) {
        // Only a text of length zero counts as missing; a single space passes on to the
        // conversion. The first empty field ends the attempt, so several empty fields still give
        // one message.
        if (field->text().isEmpty()) {
            zeige_meldung(this, QStringLiteral("Werte eingeben!"));
            return;
        }
    }
    // All five arguments are doubles, so the compiler would not notice two of them swapped. An
    // outcome without a case of its own would leave the switch and be displayed like a computed
    // run.
    switch (simulation.berechne_spielzuege(zahl(text_a), zahl(text_b), zahl(text_k1), zahl(text_k2), zahl(text_z))) {
    case RunOutcome::turns_refused:
        // This message names the limit for a run; the 1000 in hilfe_text is only a recommendation.
        zeige_meldung(this, QStringLiteral("Die Anzahl der Spielzüge muss eine ganze Zahl von 1 bis 10000 sein."));
        return;
    case RunOutcome::initial_a_refused:
        zeige_meldung(this, QStringLiteral("Die Anzahl der Teilchen A muss zwischen -32768 und 32767 liegen."));
        return;
    case RunOutcome::computed:
        break;
    }
    list_ausgabe->werte(simulation);
    diagramm->grafik(simulation);
    announce_run();
}

// A blind student hears that the run is done without leaving "Berechnung".
void Form1::announce_run()
{
    // Serves as an index into both count series, so it is valid only after a computed run: with
    // last at 100, the sentence reads element 100 of each. Passing all four values to one arg call
    // fills the placeholders in a single pass, so inserted text is never searched for placeholders
    // again.
    const int last = simulation.spielzug();
    announcer->announce(QStringLiteral("Berechnung fertig: %1. Nach Spielzug %2 A %3 und B %4.")
                            .arg(turns_in_words(last), QString::number(last), whole_count(simulation.anzahl_a()[last]),
                                 whole_count(simulation.anzahl_b()[last])));
}
