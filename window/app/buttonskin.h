// The push-button skin (internal to Paneworks, not exported).
//
// While the skin is on, the class window procedure of the system "BUTTON"
// class is replaced for the whole process, so every push button created
// afterwards is drawn by the library: rounded frame, hover highlight, pressed
// and focus states and optional icons.  Check boxes, radio buttons and group
// boxes keep their native look and behaviour.
//
// Dialogs with buttons are also created on worker threads (test dialogs of
// the plug-ins), so all skin state is kept under one lock.  The lock is never
// held while a message is sent or another window procedure runs.
#pragma once

// Image type of BM_SETIMAGE for the icon shown while the pointer is over the button.
#define MY_IMAGE_HOVER_ICON 1001

namespace ButtonSkin {

// 1 when the skin is on afterwards, 0 when the class procedure could not be
// replaced (buttons keep their system look).
int SwitchOn(void* hInstance);
// Puts the previous class procedure back; buttons created meanwhile keep
// the skin procedure.  1.
int SwitchOff();

}  // namespace ButtonSkin
