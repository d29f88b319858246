#pragma once
// The English catalogue of the build tree, installed for the life of the
// object, so that a test sees the texts a user with an English locale sees.
// Needs the QApplication of the Qt tests (tests/support/QtTestMain.cpp).

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

class EnglishCatalogue {
public:
    EnglishCatalogue()
    {
        loaded_ = translator_.load(VENUS_BINARY_DIR "/i18n/venusschatten_en.qm") &&
                  QCoreApplication::installTranslator(&translator_);
        EXPECT_TRUE(loaded_) << "the English catalogue of the build tree could not be installed";
    }
    ~EnglishCatalogue() { QCoreApplication::removeTranslator(&translator_); }
    EnglishCatalogue(const EnglishCatalogue&) = delete;
    EnglishCatalogue& operator=(const EnglishCatalogue&) = delete;

    bool Loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};
