#pragma once
// The local view: the Sun's disc as the picked place sees it, in the drawing
// square instead of the globe. The disc fills up to 80 % of the square,
// between the place's lines above it and the contacts' table below; Venus's
// track from contact I to IV runs across it (dashed where the Sun stands
// below the place's horizon, with the moments it sets or rises written
// beside in UT and local time), Venus's disc to scale at I, II, greatest transit, III and IV and
// at the shown moment. North up (celestial north at the top, east to the
// left, as the sky shows them) or zenith up (key o), and turned by 180
// degrees as an astronomical telescope shows it (key i). The angles are
// observer/SkyAngles.h's: a point at position angle P (north up) or Z
// (zenith up) stands that angle from the top, counter-clockwise.

#include <cstdint>
#include <string>
#include <vector>

#include "files/OutputFile.h"
#include "observer/DiscTrack.h"

// Where a point of the disc is drawn: the disc's centre and the Sun's radius
// in pixels for the Sun's semidiameter of greatest transit. The disc fills
// 80 % of the square where the texts leave room, else less: it stands
// between the place's lines at the top and the contacts' table at the
// bottom, which never cover it.
struct TLocalViewFrame {
    long double CentreX = 0, CentreY = 0, SunRadiusPx = 0;
};
TLocalViewFrame LocalViewFrame(int32_t squareSize, const TDiscTrack& track);
// The contacts' table of the view (Windows-1252): with a zone (the run
// state's --zone, else the place's own) first "Ortszeit ZONE (UTC+hh:mm)",
// then a header and per event its UT, local time, the Sun's altitude and
// azimuth, P and Z; then each part of the transit above the horizon from-to
// in local time with its length and its UT below, or "nicht zu sehen".
// Without a readable zone grid the local times are left out.
std::vector<std::string> LocalViewTableLines(const TDiscTrack& track);
// The lines of the bottom left corner, beside the table's last ones: the
// moment jd (UT, and the place's local time), the Sun's altitude and
// azimuth, P and Z then (Windows-1252).
std::vector<std::string> LocalViewMomentLines(const TLocalCircumstances& c, long double jd);
// The size of the view's font in a square of that many pixels.
int32_t LocalViewFontSize(int32_t squareSize);
// The angle from the top, counter-clockwise, at which a point of the disc
// stands: P north up, Z zenith up, each turned by pi when inverted.
long double LocalViewAngle(const TSkyAngles& a, bool zenithUp, bool inverted);
// The screen point (x right, y down) of the planet's centre.
void LocalViewPoint(const TLocalViewFrame& frame, const TSkyAngles& a, bool zenithUp, bool inverted, long double& x,
                    long double& y);

// The track of the transit the CET moment belongs to at the place, in the
// model in use; kept for the last place, transit, model and planet. Needs
// LocalViewRefusal to be empty.
const TDiscTrack& LocalTrackAt(const TGeoPlace& place, const TCetMoment& moment);
// Why the local view cannot be drawn for the moment (Windows-1252): no place
// picked, or no transit near the moment at the place; empty when it can.
std::string LocalViewRefusal(const TCetMoment& moment);
// Draws the local view of the picked place at the moment over the drawing
// square (0 to squareMax, simulation/Scene.h's SquareMax), in the run
// state's orientation.
void DrawLocalView(const TCetMoment& moment, int32_t squareMax);

// l: the local view of the picked place, or the globe again; o: north or
// zenith up; i: turned by 180 degrees or upright. Without a picked place or
// a transit nearby the status column says why and nothing changes. True
// when the square is to be drawn again (DrawShownScene).
bool ToggleLocalView();
bool ToggleLocalViewZenithUp();
bool ToggleLocalViewInverted();
// The local view shown or not without a key (a batch run's film of it).
void SetLocalViewShown(bool shown);
// Orientation from the command line (--zenit, --umgekehrt).
void SetLocalViewOrientation(bool zenithUp, bool inverted);
void ResetLocalView();
// Writes the local view of the moment (the drawing square) as a GIF with the
// program's encoder, through the safe writer.
void SaveLocalViewGif(const std::string& fileName, const TCetMoment& moment, int32_t squareMax);
