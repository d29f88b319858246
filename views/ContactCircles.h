#pragma once
// The contact circles: where on the Earth the local contacts of a transit
// happen at the shown moment. Seen from a place on the shadow's edge
// (RSchatten from its axis) Venus's centre stands on the Sun's limb; on the
// exterior circle, wider by Venus's radius scaled to the Earth, Venus touches
// the Sun's disc from outside (contacts I and IV), on the interior circle,
// narrower by as much, from inside (II and III). These are the cones the
// contact times of Contacts.h are found on. Key c shows the two circles as
// thin lines over the scene, in its frames and in films; they are off at
// program start, so that the picture is the plain scene.

#include <cstdint>

// Venus's radius scaled to the Earth for the transit module's present
// results (DistanceRatio), Earth radii.
long double ScaledVenusRadius();

struct TContactCircleRadii {
    long double Exterior = 0, Interior = 0;  // Earth radii, about ShadowCentre
};
// The circles for the transit module's present results (RSchatten, DistanceRatio).
TContactCircleRadii ContactCircleRadii();

// Colour indices of the exterior and the interior circle: the exterior one
// runs over the blue Earth and black space, the interior one over the grey shadow.
int32_t ExteriorCircleColor();
int32_t InteriorCircleColor();

void ToggleContactCircles();
