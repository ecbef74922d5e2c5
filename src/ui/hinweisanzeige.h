#pragma once
// Switches the tool tips of one window on and off, as the option "Kurzhinweise
// anzeigen" does; tips of other windows are left alone.

#include <QObject>

class QWidget;

class Hinweisanzeige : public QObject {
    Q_OBJECT
public:
    explicit Hinweisanzeige(QWidget* fenster);
    ~Hinweisanzeige() override;

    void setAn(bool an) { m_an = an; }
    bool an() const { return m_an; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* m_fenster;
    bool m_an = false;
};
