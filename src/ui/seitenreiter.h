#pragma once
// A page control whose tabs wrap into several rows, as the main window was designed:
// eight long captions do not fit one row of 657 pixels. The row holding the chosen
// tab moves next to the page, and every row spans the full width.

#include <QStackedWidget>
#include <QStringList>
#include <QWidget>

class Seitenreiter : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)

public:
    Seitenreiter(const QString& name, QWidget* eltern);

    int addTab(QWidget* seite, const QString& titel);
    int count() const { return m_seiten->count(); }
    int currentIndex() const { return m_seiten->currentIndex(); }
    QWidget* widget(int index) const { return m_seiten->widget(index); }
    QWidget* currentWidget() const { return m_seiten->currentWidget(); }
    QString tabText(int index) const { return m_titel.value(index); }
    QRect tabRect(int index) const;

    // The next or previous page, round the end.
    void blaettern(int schritt);

public slots:
    void setCurrentIndex(int index);

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool event(QEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    void anordnen();
    void meldenFokus();

    QStackedWidget* m_seiten;
    QStringList m_titel;
    QVector<QVector<int>> m_zeilen; // tab indices per row, top to bottom
    QVector<QRect> m_reiter;        // one rectangle per tab
    int m_zeilenhoehe = 0;
};
