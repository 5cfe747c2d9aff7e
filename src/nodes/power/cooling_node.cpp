/*
 * Turns the body's speed into a share of cooling: 30 of 60 metres a second gives 0.5, and no body
 * gives 0.
 */
#include "nodes/power/cooling_node.h"

#include "engine/math/scalar.h"
#include "engine/physics/rigidbody.h"

namespace vorlis {

void AirflowCooler::SetRigidbody2D(Rigidbody2D& rigidbody2D) {
    rb2Airplane = rigidbody2D;
}

float AirflowCooler::Airflow() const {
    return rb2Airplane ? Clamp01(rb2Airplane->Speed() / cruisingSpeedForMaximumCooling) : 0;
}

}  // namespace vorlis
