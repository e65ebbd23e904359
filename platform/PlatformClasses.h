#pragma once

// Registers the platform's classes that form descriptions may name (panel, label, edit box,
// radio and speed buttons, list box, frame, application events) with the class registry.
void RegisterPlatformClasses();
