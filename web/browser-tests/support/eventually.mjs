import assert from 'node:assert/strict';
import { isDeepStrictEqual } from 'node:util';

// The page renders after an event in a task of its own, so one read right after a click may still see the old
// state, more so on a slow machine: read again until the value is the expected one or the time is up.
export async function assertEventually(read, expected, { timeout = 10_000, message } = {}) {
  const deadline = Date.now() + timeout;
  let actual = await read();
  while (!isDeepStrictEqual(actual, expected) && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 50));
    actual = await read();
  }
  assert.deepEqual(actual, expected, message);
}

// The locator's text without its surrounding blanks, read until it is `expected`.
export const assertText = (locator, expected, options) =>
  assertEventually(async () => (await locator.textContent())?.trim(), expected, options);
