#pragma once
// The film of a passage: an animated GIF (GifFilm.h) of the drawing square
// while the shadow's disc crosses the Earth's disc (transit/Passage.h), each
// frame the scene of its own moment (Scene.h) with that moment's date and
// time at the square's top right corner.
//
// The interactive program writes a film over several ticks (StartFilm, then
// ContinueFilm once per tick, one frame each), so the window shows each frame
// as it is written and the caption its progress; afterwards the picture is
// the shown moment's scene again. The file appears under its name only when
// it is complete.

#include <cstdint>
#include <string>

#include "files/OutputFile.h"
#include "transit/Passage.h"

inline constexpr int32_t FilmFrameDelay = 10;  // 1/100 s: ten frames a second, as playing

// ProgramBaseName + "-film" + the count with at least two digits + ".gif":
// venusschatten-film01.gif, ..., venusschatten-film100.gif.
std::string FilmFileName(int64_t count);
// The highest film number whose name (FilmFileName) is in the current folder; 0 for none.
int64_t HighestFilmNumber();

// Looks for the passage around the shown moment and opens the film's file
// (with TReplace::Never an existing file of that name is refused, and one
// that appears while the film is written makes it go to the names nextName
// gives); the frames follow with ContinueFilm. A failure leaves nothing behind.
void StartFilm(const std::string& fileName, TReplace replace = TReplace::Allowed, TNextName nextName = {});
bool FilmInProgress();
// Draws and writes the next frame, the caption showing "Film <name>: Bild k
// von n"; after the last one completes the file and draws the shown moment's
// scene again with the caption of the run. A failure removes the unfinished
// film, ends it and is passed on.
void ContinueFilm();
// The whole film at once (batch runs). Returns the number of frames.
int32_t WriteFilm(const std::string& fileName);
// Abandons a film being written (its file is removed); for tests and resets.
void CancelFilm();
