// The X display the window tests open their windows on, held by the test process for its life.
#pragma once

namespace testsupport {

// Whether DISPLAY names an X display; without one the window tests skip.
bool DisplayNamed();

// Connects this test process to the X display, once, and keeps the connection until the process
// ends. An X server whose last client leaves resets itself and turns new clients away until it is
// done: a test that closes its window and opens the next at once, or starts while another window
// test closes the only other window, would find "no display". Held, the server never resets
// under this process's windows (nor those of the programs it starts); a reset under way when the
// process first connects is waited out. False when the display does not answer within the wait.
bool HoldDisplay();

}  // namespace testsupport
