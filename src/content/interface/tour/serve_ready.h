/*
 * Builds the coin toss screen; the caller links it to the others.
 */
#pragma once

namespace tennis {

class Object;
class UI_ServeReady;

UI_ServeReady& addServeReady(Object& parent);

}  // namespace tennis
