#pragma once
// The call of a second start to the running copy: one short line over a local socket in
// the user's runtime folder (AF_UNIX), open to that user only. No more than that is needed,
// so the program does without a network library.
#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class TWeckruf : public QObject {
public:
    explicit TWeckruf(QObject* parent = nullptr) : QObject(parent) {}
    ~TWeckruf() override;

    // Listens at pfad, taking the place of a socket a crashed copy left there; bei gets each
    // line a caller sends (without its line end), one call per caller. False when it cannot.
    bool lauschen(const QString& pfad, std::function<void(const QByteArray&)> bei);

    // Sends zeile to whoever listens at pfad, trying for up to ms while the first copy is
    // still on its way to listening. False when nobody answered.
    static bool rufen(const QString& pfad, const QByteArray& zeile, int ms);

    // A caller's line is cut off here: nothing longer is ever sent.
    static constexpr int hoechstens = 4096;

private:
    void annehmen();
    void lesen(int fd);
    void schliessen(int fd);

    int FLauscher = -1;
    std::unique_ptr<QSocketNotifier> FNotifier;
    struct TAnrufer {
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray zeile;
    };
    std::map<int, TAnrufer> FAnrufer;
    std::function<void(const QByteArray&)> FBei;
};
