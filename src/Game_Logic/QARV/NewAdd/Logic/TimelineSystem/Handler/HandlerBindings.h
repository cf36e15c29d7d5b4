/*
 * Makes the timeline handlers known by name; repeated calls are harmless.
 */
#pragma once
void registerQARVTimelineHandlerBindings();
