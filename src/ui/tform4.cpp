#include "ui/tform4.h"

#include "ui/bilder.h"
#include "ui/bedienung.h"
#include "ui/schrift.h"

#include <QPushButton>

namespace {

const QRect Bildlage(16, 14, 628, 225);

SvgBildfeld* Bild(const QString& name, const QString& pfad, QWidget* eltern)
{
    auto* b = new SvgBildfeld(name, pfad, Bildlage, eltern);
    b->hide();
    return b;
}

} // namespace

TForm4::TForm4(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Window)
{
    setObjectName("TForm4");
    setWindowTitle(QStringLiteral(" Varnoks   Ohmex V1.1"));
    setFixedSize(660, 311);
    setFont(Schrift(QStringLiteral("Microsoft Sans Serif"), 13));

    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    panel->setGeometry(rect());
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(192, 220, 192)); // clMoneyGreen
    panel->setPalette(pal);

    // Each set of drawings is drawn the first time it is shown.
    SD_I_Stern = Bild(QStringLiteral("SD_I_Stern"), QStringLiteral(":/bilder/sterndreieck_stern_andere.svg"), panel);
    SD_I_Dreieck =
        Bild(QStringLiteral("SD_I_Dreieck"), QStringLiteral(":/bilder/sterndreieck_dreieck_andere.svg"), panel);

    auto* ok = new QPushButton(QStringLiteral("Schlie\u00DFen"), panel);
    ok->setObjectName("OK_Button");
    ok->setGeometry(285, 262, 90, 30);
    connect(ok, &QPushButton::clicked, this, &TForm4::OK_ButtonClick);
    escSchliesst(this);
}

void TForm4::zeigen(bool Stern_Dreieck)
{
    SD_I_Stern->setVisible(Stern_Dreieck);
    SD_I_Dreieck->setVisible(!Stern_Dreieck);
    show();
    raise();
    activateWindow();
}

void TForm4::OK_ButtonClick()
{
    close();
}
