#pragma once
// The program's driver: the parameter input of every start, the tick
// procedure with its command keys (pause, single step, restart, snapshot;
// moving the shown moment, playing and the film; the contact circles and the
// help page), the status column kept up to date, and the snapshot naming.
// The entered parameters and the run state it sets live in RunState.h.

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/RunState.h"

// The run state at program start (tests), the shown moment's and the film's included.
void ResetRunState();
void SetDefaults();
void StartRun();
void RunTick();
void PauseRun();
void ResumeRun();

// The first steps of a start, before the prompts: defaults once, a cleared
// screen and the title screen.
void ShowStartScreen();
// TransitDate, TransitTime and Scale from the five texts; false (and the first
// bad text's name in `failed`) when one does not parse.
bool ParseEnteredTexts(std::string& failed);

// The title screen's file of a language ("de", "en"): ProgramBaseName with
// ".txt" for German, with "_en.txt" for English, found as the data files are
// (current directory first, then the installed data folder). A language whose
// own title file is found nowhere, or is no readable file, gets the German one.
std::string TitleFileName(const std::string& language);
std::string TitleFilePath(const std::string& language);
// The names of the title files of every language, all of which the program
// could read.
std::vector<std::string> TitleFileNames();

// ProgramBaseName, the count with at least two decimal digits, ".gif":
// venusschatten01.gif, ..., venusschatten99.gif, venusschatten100.gif.
std::string SnapshotFileName(int64_t count);
// The next snapshot's number: one past SnapshotCount and past every
// snapshot name already in the current folder, so that none is overwritten
// (existing 01, 02 and 05 give 06).
int64_t NextSnapshotNumber();
// Saves the drawing square (while the world map is shown: the map with its
// legend) as snapshot number NextSnapshotNumber(), which becomes
// SnapshotCount; a name that another program takes meanwhile is not
// replaced, the next free number is taken instead. Numbers past
// LastSnapshotCount are refused with an IoError, in batch runs too.
void TakeSnapshot();
// The screen from the top left corner to (right, bottom) as the next free
// numbered snapshot in the output folder, moving on past numbers another run
// takes meanwhile; returns the number (its path: SnapshotPath).
int64_t SaveNextSnapshot(int32_t right, int32_t bottom);
std::string SnapshotPath(int64_t number);
inline constexpr int32_t LastSnapshotCount = 2079;
// Starts the next film (FilmFileName), numbered like the snapshots past
// FilmCount and every film already in the folder; its frames follow tick by
// tick. A film from the world map shows the globe while it is written and
// the map again afterwards.
void TakeFilm();
