#pragma once
// An SMD chip seen from above: the body between two tinned end terminations, the printed
// code on it. Resistors have a black body with a white print, capacitors a beige one.

#include <QWidget>

class SmdZeichnung : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString aufdruck READ aufdruck)
public:
    SmdZeichnung(const QString& name, QWidget* eltern);

    void setBauteil(bool kondensator);
    // The printed code; empty: the chip without print.
    void setAufdruck(const QString& code);
    QString aufdruck() const { return m_aufdruck; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    bool m_kondensator = false;
    QString m_aufdruck;
};
