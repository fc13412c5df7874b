import { describe, expect, it } from 'vitest';

import { SnowField } from './snow-field';

/** A random source that gives the values in turn. */
const sequence = (...values: number[]) => {
  let index = 0;
  return () => values[index++ % values.length];
};

describe('SnowField', () => {
  it.each([
    // width, random values (place, gravity, size, drift, life), expected flake
    [1920, [0.5, 0, 0, 0, 0], { x: 960, y: -10.8, speed: 0, gravity: 0.05, radius: 1, drift: -0.2, life: 1000 }],
    [960, [0.25, 0.5, 0.5, 0.5, 0.5], { x: 240, y: -10.8, speed: 0, gravity: 0.0625, radius: 1.25, drift: 0, life: 6000 }],
  ])('adds a flake just above the top, scaled to a width of %i', (width, values, expected) => {
    const field = new SnowField();
    field.add(width, 1080, sequence(...values));
    expect(field.flakes).toHaveLength(1);
    const [flake] = field.flakes;
    for (const [key, value] of Object.entries(expected)) expect(flake[key as keyof typeof flake]).toBeCloseTo(value);
  });

  it('adds nothing to a canvas without width', () => {
    const field = new SnowField();
    field.add(0, 1080);
    expect(field.flakes).toHaveLength(0);
  });

  it('lets a flake fall faster up to its top speed and drift, until its life is over', () => {
    const field = new SnowField();
    field.add(1920, 100_000, sequence(0, 0.5, 0, 1, 0));
    const [flake] = field.flakes;
    field.step(100_000);
    expect(flake.speed).toBeCloseTo(0.025);
    expect(flake.x).toBeCloseTo(0.2);
    for (let tick = 1; tick < 100; tick++) field.step(100_000);
    expect(flake.speed).toBeCloseTo(1.25);
    for (let tick = 100; tick < 999; tick++) field.step(100_000);
    expect(field.flakes).toHaveLength(1);
    field.step(100_000);
    expect(field.flakes).toHaveLength(0);
  });

  it('drops a flake that has left the bottom', () => {
    const field = new SnowField();
    field.add(1920, 10, sequence(0, 0.99, 0, 0.5, 0.99));
    for (let tick = 0; tick < 50; tick++) field.step(10);
    expect(field.flakes).toHaveLength(0);
  });
});
