#pragma once

// The position slider on the slide-show window's menu bar: a handle at
// row x step that the user drags; releasing it selects the row under it.

#include <QWidget>

namespace km {

class DiaRegler : public QWidget
{
    Q_OBJECT
public:
    explicit DiaRegler(QWidget *parent = nullptr);

    // Row 1..anzahl (0: none) of a list of `anzahl` rows.
    void setStand(int zeile, int anzahl);
    int zeile() const { return m_zeile; }
    int anzahl() const { return m_anzahl; }
    // The handle's left edge and caption as drawn.
    int griffLinks() const;
    int griffBreite() const { return kGriffBreite; }
    QString griffText() const;
    double schritt() const;

    // Releases the handle with its left edge at `links` (the end of a drag).
    void loslassen(int links);

    QSize sizeHint() const override;

signals:
    void zeileGewaehlt(int zeile);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    static constexpr int kGriffBreite = 34;
    int m_zeile = 0;
    int m_anzahl = 0;
    bool m_ziehen = false;
    int m_ziehLinks = 0;   // the handle's left edge while dragging
    int m_fassStelle = 0;  // where the mouse holds the handle
};

} // namespace km
