import { assertEventually } from './eventually.mjs';
import { PASSWORD, signIn, storedUser, WAIT } from './sign-in-pages.mjs';

export const ORVL = 'playerdb-table_soccer-orvl';

const userDbName = (userId) => `userdb-${[...userId].map((unit) => unit.charCodeAt(0).toString(16)).join('')}`;

/**
 * A new orvl member (with further `groups`) signed in in a context of its own, with the player databases `enabled`
 * (by default the own list and the federation database) in the user's settings; the sign-in page is closed again.
 */
export async function signedInOrvlMember(served, confirmedUser, name, { groups = [], enabled = ['local', ORVL] } = {}) {
  const { username } = await confirmedUser(name, { groups: ['orvl', ...groups] });
  const context = await served.newContext();
  const login = await context.newPage();
  await login.addInitScript(() => sessionStorage.setItem('qor-welcome-dialog-checked', 'true'));
  await login.goto(new URL('/login', served.baseUrl).href);
  await signIn(login, username, PASSWORD);
  await login.waitForURL((url) => url.pathname === '/list', WAIT);
  const user = await storedUser(login);
  const token = await login.evaluate(() => localStorage.getItem(Object.keys(localStorage).find((key) => key.endsWith('.accessToken'))));
  const settings = { _id: 'qor-user-settings', type: 'user-settings', theme: 'system', enabledPlayerDatabases: enabled, localDatabaseSettings: { useExternalDatabase: true } };
  // The user's database is made while the signed-in page starts, which may also store its own settings: the
  // settings go in once the database is there, over whatever revision it holds.
  const address = `${served.standIns.urls.couchDb}/${userDbName(user._id)}/qor-user-settings`;
  const headers = { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' };
  const write = async () => {
    const current = await fetch(address, { headers });
    const rev = current.status === 200 ? (await current.json())._rev : undefined;
    const reply = await fetch(address, { method: 'PUT', headers, body: JSON.stringify(rev ? { ...settings, _rev: rev } : settings) });
    return reply.status;
  };
  await assertEventually(write, 201, WAIT);
  await login.close();
  return { context, user };
}
