#pragma once
// A radio group that behaves like the classic one the pages were designed for:
// ItemIndex -1 means nothing chosen; assigning a different index runs Click,
// assigning the same one does not; every user click runs Click, also on the item
// already chosen; stillSetzen marks an item without running Click.

#include <QGroupBox>
#include <QStringList>
#include <QVector>

class QRadioButton;

class RadioGruppe : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE setItemIndex)

public:
    // Items are named "<name>_<index>" and fill the columns top to bottom, left to right.
    RadioGruppe(const QString& name, const QString& titel, const QStringList& eintraege, int spalten,
                QWidget* eltern);

    int ItemIndex() const { return m_index; }
    void setItemIndex(int index);
    void stillSetzen(int index);

    int anzahl() const { return static_cast<int>(m_knoepfe.size()); }
    QRadioButton* eintrag(int index) const;

    void setEintragText(int index, const QString& text);
    void setEintragHinweis(int index, const QString& hinweis);
    void setEintragAktiv(int index, bool aktiv);
    void setEintragFett(int index, bool fett);
    bool eintragFett(int index) const;
    // Fixed left edge and width of one item inside the group, in pixels (-1: from the columns).
    void setEintragLage(int index, int links, int breite = -1);

signals:
    void Click();
    // The items have new places (after a resize or a change of style or font).
    void angeordnet();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void markieren(int index);
    void fokusFuehren();
    void anordnen();
    void angeklickt(int index);

    QVector<QRadioButton*> m_knoepfe;
    QVector<int> m_links, m_breite;
    int m_spalten;
    int m_index = -1;
};
