#pragma once

#include <QString>

#include <functional>

namespace ordavo::exchange {

/// Writes a form's progress log, and moves its progress bar if it has one.
class TransferLog {
public:
    using AppendLine = std::function<void(const QString&)>;
    using ProgressBar = std::function<void(int value, int maximum)>;

    explicit TransferLog(AppendLine mfeditbox1, ProgressBar progbar1 = {});

    /// Sets the bar's maximum and empties it. Says whether there is a bar.
    bool set_gui(int tnmax);
    bool progbarexists() const { return progbarexists_; }

    /// Appends a line.
    void update_gui(const QString& text = {});
    /// Appends a `disptxt` with its three places filled, and a file's name.
    void update_gui(QString pattern, const QString& count, const QString& verb, const QString& action,
                    const QString& name);
    /// Advances the bar, at most to its maximum.
    void update_gui(double steps);

private:
    AppendLine appendLine_;
    ProgressBar bar_;
    bool progbarexists_ = false;
    double value_ = 0;
    int maximum_ = 0;
};

} // namespace ordavo::exchange
