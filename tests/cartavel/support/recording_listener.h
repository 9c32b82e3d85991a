/*
 * Stands in for an engine's owner: progress, status and finished trips go into one list in order
 * of arrival, the last zoom is kept, and other notices are dropped.
 */
#pragma once

#include "cartavel/routing/engine_listener.h"

#include <QStringList>

#include <functional>

namespace cartavel {

/// Writes down what an engine tells its owner.
struct RecordingListener : EngineListener {
    void reportProgress(int messageType, int current, int total, const QString& text) override {
        // Recorded before the handler runs, so the entry is there even if the handler clears the
        // trip or starts another.
        events << QString("%1 %2/%3 %4").arg(messageType).arg(current).arg(total).arg(text);
        if (onProgress)
            onProgress(text);
    }
    void showStatus(const QString& text) override { events << text; }
    void stopPlaced() override {}
    void tripGenerating() override {}
    void tripGenerated() override { events << "generated"; }
    void currentTripChanged(int) override {}
    void zoomToRect(const MapRect& rect) override { zoomedTo = rect; }
    void streetFileMissing(int) override {}
    PickedJunction pickedJunction() const override { return picked; }

    QStringList events;
    std::function<void(const QString& text)> onProgress;
    MapRect zoomedTo;
    // Set by a test beforehand, as the answer for the engine.
    PickedJunction picked;
};

} // namespace cartavel
