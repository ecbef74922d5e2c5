#pragma once
// Pictures compiled into the program, drawn sharp at the size asked for.

#include <QLabel>
#include <QPixmap>
#include <QString>

// An SVG resource (":/bilder/…") rendered into a pixmap of the given size.
QPixmap SvgBild(const QString& pfad, QSize groesse);

// A picture that is rendered the first time it is shown: a page with several views
// draws only what the user gets to see, and start-up draws nothing hidden.
class SvgBildfeld : public QLabel {
    Q_OBJECT
public:
    SvgBildfeld(const QString& name, const QString& pfad, QRect lage, QWidget* eltern);

    bool gezeichnet() const { return m_gezeichnet; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QString m_pfad;
    bool m_gezeichnet = false;
};
