// Writes the manual page venusschatten.1 at build time:
// manual-page VERSION FILE [CATALOGUE]. Without a catalogue the page is the
// German one; with one (venusschatten_en.qm) it is in that catalogue's language.
#include <fstream>
#include <iostream>

#include <QCoreApplication>
#include <QTranslator>

#include "app/Usage.h"

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: venusschatten_manpage VERSION FILE [CATALOGUE]\n";
        return 2;
    }
    QCoreApplication application(argc, argv);
    QTranslator catalogue;
    if (argc == 4 &&
        !(catalogue.load(QString::fromLocal8Bit(argv[3])) && QCoreApplication::installTranslator(&catalogue))) {
        std::cerr << "venusschatten_manpage: cannot load the catalogue " << argv[3] << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << ManualPage(argv[1]);
    out.close();
    if (!out) {
        std::cerr << "venusschatten_manpage: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
