#pragma once
// The ground of the tests against a private sound server: its folder and the server, not
// yet started. A failed test leaves the folder behind, with the recording (aufnahme.raw,
// zelvor_anhoeren reads it) and the server's messages.
#include "support/Klangserver.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

class TKlangFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QString fehlt;
        if (!TKlangServer::vorhanden(&fehlt))
            GTEST_SKIP() << fehlt.toStdString()
                         << " is missing: apt-get install pulseaudio pulseaudio-utils";
        ASSERT_TRUE(ordner.isValid());
        server = std::make_unique<TKlangServer>(ordner.filePath(QStringLiteral("klang")));
    }
    void TearDown() override {
        if (!HasFailure()) return;
        ordner.setAutoRemove(false);
        std::cout << "kept for inspection: " << ordner.path().toStdString() << "\n";
    }

    QTemporaryDir ordner;
    std::unique_ptr<TKlangServer> server;
};
