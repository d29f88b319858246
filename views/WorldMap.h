#pragma once
// The world map of one transit: the whole Earth in an equirectangular
// projection across the screen's width, every pixel coloured by what of the
// transit is seen there (transit/Visibility.h), the sunrise and sunset
// limits of the contacts as labelled lines, coastlines, borders, a numbered
// 30 degree graticule, the cities of CITY.DAT as dots, the picked place and a
// legend below; under the legend a strip with the run's reports (the last
// file written, an error). Key 'w' switches between the globe and the map;
// 's' saves the map with its legend, --map writes the same picture.

#include <cstdint>
#include <string>
#include <vector>

#include "files/OutputFile.h"
#include "simulation/Animation.h"
#include "transit/Contacts.h"

void ResetWorldMap();

// The colour index of a class on the map, and of the lines and dots drawn
// over the classes. Every line colour keeps a contrast of at least 3:1
// against every class colour; DefineWorldMapColours puts them into the
// palette (drawing the map does it too).
int32_t VisibilityColor(TVisibility v);
int32_t OuterLimitColor();  // sunrise and sunset at contacts I and IV
int32_t InnerLimitColor();  // at contacts II and III
int32_t CoastColor();
int32_t BorderColor();
int32_t GraticuleColor();
int32_t CityColor();
void DefineWorldMapColours();

// The map on a screen: as wide as the screen, half as high unless the legend
// and the status strip would not fit below it (then lower, the longitudes
// drawn wider than the latitudes); the legend fills the rows down to the
// strip, which takes the screen's last rows.
struct TMapSize {
    int32_t Width = 0, Height = 0;
};
struct TMapLayout {
    TMapSize Map;
    int32_t LegendFontSize = 0;  // the largest that fills the legend's rows
    int32_t StripTop = 0;        // first row of the status strip: the picture ends above it
};
TMapLayout WorldMapLayout(int32_t screenWidth, int32_t screenHeight);
TMapSize WorldMapSize(int32_t screenWidth, int32_t screenHeight);
// The pixel of the map (top left of the screen) where a place lies.
void MapPixelOfPlace(const TGeoPlace& place, const TMapSize& size, int32_t& column, int32_t& row);

// Clears the screen and draws the map of the transit the CET moment belongs
// to, in the current model, with its legend and the status strip. Without a
// transit near the moment the map shows nothing seen and the legend says so.
// Another moment of the transit drawn last, in the same model and size,
// reuses its classes. While the map is shown, the keys that move the shown
// moment or switch the model draw it again.
void DrawWorldMap(const TCetMoment& moment);
// Draws the map of the moment it was last drawn for again (after a film,
// which draws the globe over it).
void RedrawWorldMap();
// 'w': shows the map of the shown moment's transit, or the globe again.
void ToggleWorldMap();
// Draws the status strip when one of its texts changed (the run loop's
// tick, while the map is shown).
void RefreshWorldMapStrip();
// The labels on the map drawn last (the graticule's numbers, the limit
// lines' names), each a white cell with a pixel's margin, right and bottom
// excluded. No two overlap, and half a character's width at least parts
// them side by side and one above the other; a label with no free place is
// left out.
struct TMapLabelBox {
    int32_t Left, Top, Right, Bottom;
    bool Overlaps(const TMapLabelBox& o) const
    {
        return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
    }
};
std::vector<TMapLabelBox> WorldMapLabels();
// The last row of the map's picture: the map and its legend, above the strip.
int32_t WorldMapPictureBottom();
// Writes the map with its legend (the screen down to the status strip) as a
// GIF with the program's encoder, through the safe writer.
void SaveWorldMapGif(const std::string& fileName, TReplace replace = TReplace::Allowed);
