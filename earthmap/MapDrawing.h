#pragma once
// Draws the map layers of the globe (coastlines, borders, graticule, cities)
// through the view procedures of the caller, with the graphics kernel.
//
// Joining rule: a point is joined to the one before it by a line only when both
// are visible and their screen positions differ by less than 200 pixels in
// column and in row; otherwise the pen moves to it. No line is ever drawn
// towards an invisible point, and none that would cross most of the screen.

#include <array>
#include <cstdint>
#include <string>

#include "earthmap/MapFiles.h"
#include "earthmap/MapGeometry.h"

// Draws, in this order, the coastlines (pen width CoastWidth), the borders of
// "grenze_1.bin" read from disk, the graticule and the cities (pen width 1);
// loads coastlines and cities and builds the graticule on first use, so only
// the first GridSpacing (degrees) counts. Leaves the pen width 1.
void DrawEarth(TMapTransform Transform, TMapProjection Project, TMapVisibility IsVisible, int32_t CoastColor,
               int32_t CoastWidth, int32_t BoundaryColor, bool ShowBoundaries, bool ShowGrid, bool ShowCities,
               long double GridSpacing, int32_t GridColor, int32_t CityColor);
// Releases coastlines, graticule and cities at program end.
void ReleaseMapData();

// What follows a missing essential map file, after its message line is on the
// screen: the interactive program waits for a confirmation and ends; a batch
// run reports the message and ends with an error; tests raise.
using TMapFatalEnd = void (*)(const std::string& message);
void SetMapFatalEnd(TMapFatalEnd fatalEnd);
// The default: the message once more on the screen's last text row (the running
// text may have left the screen after a long title screen), WaitForConfirmation,
// EndProgram(1).
void ShowMapFatalMessageAndEnd(const std::string& message);
// Writes the message with a bell (code 7) as a screen text line, then runs
// the fatal end; raises IoError with the message should the slot return.
[[noreturn]] void EndForMissingMapFile(const std::string& message);

// ---- layers ------------------------------------------------------------------
// The view procedures DrawMapFile draws with; DrawEarth sets its own.
void UseViewProcedures(TMapTransform Transform, TMapProjection Project, TMapVisibility IsVisible);

inline constexpr int32_t JumpLimit = 200;  // pixels, exclusive

struct TScreenPosition {
    int32_t Column = 0, Row = 0;
};

// Draws the first Count entries of the table as polylines; entries without
// points are skipped. An invisible point is not projected: the next visible
// one starts a new piece.
void DrawSegments(const TMapSegmentTable& Table, int32_t Count, TMapTransform Transform, TMapProjection Project,
                  TMapVisibility IsVisible, int32_t Color);
// Draws a packed map file record by record from disk ("_0" in the file name:
// two-byte steps). A record whose start flag is clear continues the line of the
// record before; the file's first point is never joined. A missing file ends
// the program through EndForMissingMapFile.
void DrawMapFile(const std::string& FileName, int32_t Color);
// The records of the packed file open in the shared handle, in the current
// mode (the core of DrawMapFile, for tests and fuzzing).
void DrawPackedRecords(int32_t Color);
// Marker and name of every visible city; the name starts 6 pixels right of the
// marker's centre, vertically centred, on a transparent background.
void DrawCities(TMapTransform Transform, TMapProjection Project, TMapVisibility IsVisible, int32_t Color);
// The 3 x 3 pixels centred on (Column, Row) in the colour of the current DrawCities.
void DrawCityMarker(int32_t Column, int32_t Row);

// Back to the state at program start, map files and graticule included; for tests.
void ResetMapDrawing();
