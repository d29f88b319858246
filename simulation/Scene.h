#pragma once
// The scene: the report written between the drawing steps, the black
// background, the Earth's disc, the shadow's disc, the map on the globe, the
// contact circles when they are shown (ContactCircles.h), the picked place's
// cross, and the date and time at the top right over a strip right of the
// drawing square cleared for the status column (StatusColumn.h); the
// animation step of every tick, which redraws the scene for the shown moment
// (Animation.h) when it has changed; and the three view procedures that tie
// the map to the drawing frame.

#include <cstdint>
#include <string>

#include "earthmap/MapGeometry.h"
#include "simulation/Animation.h"

extern int32_t EarthRadiusPx;   // the Earth's radius in pixels
extern int32_t ShadowRadiusPx;  // RSchatten in pixels

// The last column and row of the drawing square at the screen's top left: the
// square is as large as the screen's shorter side.
int32_t SquareMax();

// Colour index of the Earth's limb, a thin line over the discs: it reads on
// the grey shadow, where the Earth and space are the same colour.
int32_t LimbColor();

// Computes the geometry for the entered moment, writes the report and draws,
// with the entered texts as typed.
void ComputeAndDrawScene();
// Computes the geometry for the shown moment. When the picture does not show
// that moment, redraws the scene for it (DrawShownScene); otherwise draws
// nothing. Never touches the report.
void AnimationStep();

// What the picture of one moment shows: the moment of the geometry and the
// date and time texts at the top right.
struct TSceneMoment {
    TCetMoment Moment;
    std::string DateText, TimeText;
};
// The entered moment with the entered texts as typed ("05", "23,14" stay so).
TSceneMoment EnteredSceneMoment();
// A Julian Date (UT) with the texts of DateTextOf and TimeTextOf.
TSceneMoment SceneMomentAt(long double julianDate);
// The shown moment: the entered one, texts as typed, while it was not moved.
TSceneMoment ShownSceneMoment();
// Computes the geometry for the moment (Drehmatrix, MotionRotation,
// DistanceRatio, RSchatten, ShadowCentre) and draws its scene with the steps
// of ComputeAndDrawScene, without the report. The texts end at column
// textRight: MaxX on the screen, MaxY in the drawing square of a film.
void DrawSceneFor(const TSceneMoment& scene, int32_t textRight);
// DrawSceneFor the shown moment with the texts at the screen's right edge,
// marked as drawn.
void DrawShownScene();

// Rotates a copy of the stored point into the drawing frame (Drehmatrix) and
// fills its polar part. The scene's own drawings rotate without the polar
// part, which no view procedure reads.
void TransformMapPoint(const TMapPoint& Source, TMapPoint& Target);
// Column from X, row from Z through the world window.
void ProjectMapPoint(const TMapPoint& Point, int32_t& Column, int32_t& Row);
// On the viewer's side of the Earth's centre: Y < 0 (a point on the rim is not).
bool IsMapPointVisible(const TMapPoint& Point);
