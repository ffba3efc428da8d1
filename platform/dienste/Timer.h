#pragma once
// A timer with the game's rules: interval 0 means stopped, any other interval runs it,
// and it carries one tick handler at a time.
#include <QObject>
#include <QTimer>
#include <functional>

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* owner = nullptr);

    int Interval() const { return FInterval; }
    void setInterval(int ms);
    bool laeuft() const { return FInterval != 0; }

    std::function<void()> OnTimer;

private:
    QTimer FTimer;
    int FInterval = 0;
};
