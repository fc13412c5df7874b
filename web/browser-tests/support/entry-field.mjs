import { assertEventually } from './eventually.mjs';

/** Types a name into the entries page's field and takes it with Enter once the field offers it. */
export async function typeName(page, name, { timeout = 20_000 } = {}) {
  const field = page.locator('app-search-field input');
  await field.fill(name);
  await assertEventually(() => page.locator('app-search-list [data-row-id]').count().then((count) => count > 0), true, { timeout });
  await field.press('Enter');
}
