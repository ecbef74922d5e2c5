#include "platform/hilfefenster.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QVBoxLayout>

#include <utility>

namespace ohmex::plattform {

namespace {

constexpr int AnkerRolle = Qt::UserRole;

QString ankerName(int kontext) { return QStringLiteral("kontext%1").arg(kontext); }

// Anchor names that start at the first character of a block, block by block.
QStringList blockAnker(const QTextBlock& block)
{
    QStringList namen = block.charFormat().anchorNames();
    if (auto it = block.begin(); !it.atEnd())
        namen += it.fragment().charFormat().anchorNames();
    return namen;
}

bool ankerVorhanden(const QTextDocument* dokument, const QString& name)
{
    for (QTextBlock b = dokument->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return true;
    return false;
}

QPushButton* Knopf(const QString& name, const QString& text, const QString& hinweis, QWidget* eltern)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setToolTip(hinweis);
    return k;
}

} // namespace

Hilfefenster::Hilfefenster(std::filesystem::path datei, QWidget* eltern)
    : QWidget(eltern, Qt::Window), m_datei(std::move(datei))
{
    setObjectName("Hilfefenster");
    setWindowTitle(QStringLiteral("Ohmex V1.2 \u2013 Hilfe"));
    resize(900, 680);

    auto* zurueck = Knopf(QStringLiteral("Hilfe_B_Zurueck"), QStringLiteral("\u25C0  Zur\u00FCck"),
                          QStringLiteral("zum vorher gezeigten Abschnitt"), this);
    auto* vor = Knopf(QStringLiteral("Hilfe_B_Vor"), QStringLiteral("Vor  \u25B6"),
                      QStringLiteral("wieder vorw\u00E4rts"), this);
    auto* anfang = Knopf(QStringLiteral("Hilfe_B_Anfang"), QStringLiteral("Einf\u00FChrung"),
                         QStringLiteral("zum Anfang der Hilfe"), this);
    zurueck->setEnabled(false);
    vor->setEnabled(false);

    m_inhalt = new QListWidget(this);
    m_inhalt->setObjectName("Hilfe_Inhalt");
    m_inhalt->setFrameShape(QFrame::NoFrame);
    m_inhalt->setWordWrap(true);
    m_inhalt->setResizeMode(QListView::Adjust);
    m_inhalt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inhalt->setStyleSheet(QStringLiteral("QListWidget::item { padding: 3px 4px; }"));
    // The help is written for a light page: list and text keep their light colours and
    // dark text under a dark desktop theme too.
    QPalette liste;
    liste.setColor(QPalette::Base, QColor(216, 233, 216));
    liste.setColor(QPalette::Text, QColor(0, 0, 0));
    liste.setColor(QPalette::Highlight, QColor(79, 127, 85));
    liste.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    m_inhalt->setPalette(liste);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName("Hilfe_Browser");
    m_browser->setOpenExternalLinks(true);
    m_browser->setFrameShape(QFrame::NoFrame);
    QPalette seite;
    seite.setColor(QPalette::Base, QColor(255, 255, 255));
    seite.setColor(QPalette::Text, QColor(0x1d, 0x26, 0x1d));
    seite.setColor(QPalette::Link, QColor(0x2b, 0x6a, 0x34));
    m_browser->setPalette(seite);

    m_notiz = new QLabel(this);
    m_notiz->setObjectName("Hilfe_L_Notiz");
    m_notiz->setStyleSheet(QStringLiteral("color: #8a1c1c; padding: 2px 6px;"));
    m_notiz->hide();

    auto* teiler = new QSplitter(this);
    teiler->addWidget(m_inhalt);
    teiler->addWidget(m_browser);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({240, 660});
    teiler->setChildrenCollapsible(false);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(zurueck);
    leiste->addWidget(vor);
    leiste->addSpacing(12);
    leiste->addWidget(anfang);
    leiste->addStretch(1);
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(6, 6, 6, 6);
    rahmen->setSpacing(4);
    rahmen->addLayout(leiste);
    rahmen->addWidget(m_notiz);
    rahmen->addWidget(teiler, 1);

    connect(zurueck, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(vor, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(anfang, &QPushButton::clicked, this, [this] { springen(QStringLiteral("einfuehrung")); });
    connect(m_browser, &QTextBrowser::backwardAvailable, zurueck, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, vor, &QPushButton::setEnabled);
    // A jump inside the file changes the history, not always the source.
    connect(m_browser, &QTextBrowser::historyChanged, this, [this] { inhaltNachfuehren(); });
    const auto eintragZeigen = [this](QListWidgetItem* eintrag) {
        if (eintrag)
            springen(eintrag->data(AnkerRolle).toString());
    };
    connect(m_inhalt, &QListWidget::itemClicked, this, eintragZeigen);
    // Enter opens the entry; the arrow keys move through the topics as the list follows them.
    connect(m_inhalt, &QListWidget::itemActivated, this, eintragZeigen);
    connect(m_inhalt, &QListWidget::currentItemChanged, this, [this, eintragZeigen](QListWidgetItem* eintrag) {
        eintragZeigen(eintrag);
    });

}

bool Hilfefenster::kontextZeigen(int kontext)
{
    m_kontext = kontext;
    const QString pfad = QString::fromStdString(m_datei.string());
    const QFileInfo info(pfad);
    QFile datei(pfad);
    if (!info.isFile() || !datei.open(QIODevice::ReadOnly)) {
        m_gefunden = false;
        const QString text =
            QStringLiteral("Die Hilfe-Datei \"%1\" kann nicht ge\u00F6ffnet werden.").arg(QDir::toNativeSeparators(pfad));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Ohmex Hilfe"), text, QMessageBox::Ok, parentWidget());
        box.setProperty("ohmexText", text);
        box.exec();
        return false;
    }
    datei.close();

    const QUrl quelle = QUrl::fromLocalFile(info.absoluteFilePath());
    if (m_browser->source().adjusted(QUrl::RemoveFragment) != quelle) {
        m_browser->setSource(quelle);
        m_browser->clearHistory();
        m_stand = info.lastModified();
        inhaltAufbauen();
    } else if (info.lastModified() != m_stand) {
        m_browser->reload();
        m_stand = info.lastModified();
        inhaltAufbauen();
    }

    const QString anker = ankerName(kontext);
    m_gefunden = ankerVorhanden(m_browser->document(), anker);
    QUrl ziel = quelle;
    if (m_gefunden) {
        ziel.setFragment(anker);
        m_notiz->hide();
    } else {
        m_notiz->setText(QStringLiteral("Zum Thema %1 enth\u00E4lt die Hilfe-Datei keinen Abschnitt; "
                                        "sie ist hier von Anfang an zu sehen.")
                             .arg(kontext));
        m_notiz->show();
    }
    m_browser->setSource(ziel);
    show();
    randSetzen();
    // Asked again for the topic already shown: back to its start all the same.
    if (m_gefunden)
        m_browser->scrollToAnchor(anker);
    else
        m_browser->verticalScrollBar()->setValue(0);
    inhaltNachfuehren();
    raise();
    activateWindow();
    return true;
}

void Hilfefenster::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(ereignis);
}

void Hilfefenster::springen(const QString& anker)
{
    QUrl ziel = m_browser->source();
    ziel.setFragment(anker);
    m_browser->setSource(ziel);
    randSetzen();
    m_browser->scrollToAnchor(anker);
    inhaltNachfuehren();
}

void Hilfefenster::randSetzen()
{
    // Room below the end, so that the last topic too can stand at the top of the view.
    // Loading a file brings its own frame format, so this follows every navigation.
    QTextFrame* wurzel = m_browser->document()->rootFrame();
    QTextFrameFormat rand = wurzel->frameFormat();
    const qreal unten = m_browser->viewport()->height();
    if (rand.bottomMargin() < unten) {
        rand.setBottomMargin(unten);
        wurzel->setFrameFormat(rand);
    }
}

void Hilfefenster::inhaltAufbauen()
{
    // The contents list follows the headings that carry an anchor, so the file alone decides it.
    const QSignalBlocker still(m_inhalt);
    m_inhalt->clear();
    for (QTextBlock b = m_browser->document()->begin(); b.isValid(); b = b.next()) {
        const int stufe = b.blockFormat().headingLevel();
        if (stufe < 1 || stufe > 2)
            continue;
        const QStringList namen = blockAnker(b);
        if (namen.isEmpty())
            continue;
        auto* eintrag = new QListWidgetItem(b.text().simplified(), m_inhalt);
        eintrag->setData(AnkerRolle, namen.last());
        if (stufe == 1) {
            QFont f = eintrag->font();
            f.setBold(true);
            eintrag->setFont(f);
        }
    }
}

void Hilfefenster::inhaltNachfuehren()
{
    // The list follows the text here; it must not jump back in turn.
    const QSignalBlocker still(m_inhalt);
    const QString anker = m_browser->source().fragment();
    for (int i = 0; i < m_inhalt->count(); ++i)
        if (m_inhalt->item(i)->data(AnkerRolle).toString() == anker) {
            m_inhalt->setCurrentRow(i);
            return;
        }
    m_inhalt->clearSelection();
}

} // namespace ohmex::plattform
