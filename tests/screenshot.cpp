// Renders the real window offscreen after a sample run and saves it as a
// PNG, so that the README's picture can be made anew after every change:
//   QT_QPA_PLATFORM=offscreen build/tests/screenshot docs/dornavel.png
#include "application_style.h"
#include "form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    apply_application_style(application);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dornavel.png");

    Form1 form;
    form.show();
    const QList<std::pair<const char *, QString>> inputs{
        {"text_a", "100"}, {"text_b", "0"}, {"text_k1", "0.1"}, {"text_k2", "0.05"}, {"text_z", "60"}};
    for (const auto &[name, text] : inputs)
        form.findChild<QLineEdit *>(QLatin1String(name))->setText(text);
    form.findChild<QPushButton *>(QStringLiteral("berechnung"))->click();
    QApplication::processEvents();

    if (!form.grab().save(path)) {
        QTextStream(stderr) << "screenshot: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
