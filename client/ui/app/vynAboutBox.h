/*
 * Declares the function that shows the about box over a given window.
 */
#pragma once

class wxWindow;

void vynShowAboutBox(wxWindow* parent);
