#pragma once
// The single-copy lock: a file that one process at a time holds (flock). The system lets go
// of it when its holder ends, however it ends, so a copy that died leaves nothing that keeps
// the next start out. Nothing is written into the file and nothing waits for the disk: the
// lock means something only while its holder runs.
#include <QByteArray>
#include <QString>

class TSperre {
public:
    TSperre() = default;
    // Removes the file, while still holding it.
    ~TSperre();
    TSperre(const TSperre&) = delete;
    TSperre& operator=(const TSperre&) = delete;

    // Takes the lock at pfad, making the file where there is none. False when another
    // process holds it or the file cannot be made.
    bool nehmen(const QString& pfad);

private:
    int FFd = -1;
    QByteArray FPfad;
};
