/*
 * Lets a test read what was painted by acting as paint device and paint engine in one. A painter
 * opened on it sends its state changes and drawing calls here, where texts are kept in drawing
 * order and pixmaps and polygons are dropped. The last transform received places each text on the
 * device.
 */
#pragma once

#include <QPaintEngine>
#include <QPainter>

namespace ordavo {

/// A device that keeps the texts painted on it and where each begins, as they are drawn.
class TextRecorder : public QPaintDevice, QPaintEngine {
public:
    struct Drawn {
        QString text;
        QPointF at;
    };
    std::vector<Drawn> drawn;

    QStringList texts() const {
        QStringList texts;
        for (const Drawn& one : drawn)
            texts += one.text;
        return texts;
    }

    QPaintEngine* paintEngine() const override { return const_cast<TextRecorder*>(this); }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        // The transform is valid in `state` just when its flag is set, so otherwise the one
        // already kept still holds.
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        // The point arrives in the painter's own coordinates. After a translation by (10, 20), a
        // text drawn at (5, 5) is kept at (15, 25).
        drawn.push_back({item.text(), transform_.map(at)});
    }
    Type type() const override { return User; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmDepth: return 32;
        // Covers width and height, among others.
        default: return 4000;
        }
    }

private:
    QTransform transform_;
};

} // namespace ordavo
