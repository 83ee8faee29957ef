/*
 * Lets tests reach the first project car, fit all its parts and act on one by name. The car is
 * found through the scene's links, so EnterDay comes first.
 */
#pragma once

#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/cars/root_car.h"
#include "support/day_test.h"

// The game's scene with the first project car, whose parts can be named.
class ProjectCarTest : public DayTest {
protected:
    static RootCar& Car() { return *Links().gameController->firstCar; }

    static CarElement& Part(std::string_view name) {
        for (const auto& row : Car().carConstructor->constructorData) {
            if (row.detailCar->object->name == name) return *row.detailCar->carElement;
        }
        // An unknown name fails the test with that name in the message.
        throw std::out_of_range(std::string(name));
    }

    void FitEverything() {
        QueueKey(Key::Z);
        Play(1);
    }

    void Take(std::string_view name) {
        Part(name).ActionElement();
        Play(0.5);
    }
};
