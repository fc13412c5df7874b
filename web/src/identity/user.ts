/** The signed-in user. `_id` is the pool's `sub`, or the id an administrator acts for while an override is applied. */
export interface User {
  _id: string;
  username: string;
  firstname?: string;
  lastname?: string;
  email: string;
  groups: string[];
  pro: boolean;
  orvl: boolean;
  admin: boolean;
  vmr: boolean;
  /** The organisation player databases the user may read. */
  playerDatabases: string[];
}

export const LOGIN_VIEW_STATES = ['signup', 'login', 'verify', 'forgot', 'confirm', 'newPassword'] as const;

/** The step of the sign-in flow. */
export type LoginViewState = (typeof LOGIN_VIEW_STATES)[number];

export function isLoginViewState(value: unknown): value is LoginViewState {
  return (LOGIN_VIEW_STATES as readonly unknown[]).includes(value);
}

const PLAYER_DATABASE_GROUP_PREFIX = 'playerdb-';

/** The user with the given identity, flags and player databases read from the groups. */
export function userWithGroups(identity: Pick<User, '_id' | 'username' | 'email'>, groups: readonly string[]): User {
  return {
    ...identity,
    groups: [...groups],
    pro: groups.includes('pro'),
    orvl: groups.includes('orvl'),
    admin: groups.includes('admin'),
    vmr: groups.includes('vmr'),
    playerDatabases: groups.filter((group) => group.startsWith(PLAYER_DATABASE_GROUP_PREFIX)),
  };
}
