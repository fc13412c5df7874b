// The pool's default password policy.
import { poolErrors } from './CognitoError.js';

const RULES = [
  [(p) => p.length >= 8, 'Password not long enough'],
  [(p) => /[A-Z]/.test(p), 'Password must have uppercase characters'],
  [(p) => /[a-z]/.test(p), 'Password must have lowercase characters'],
  [(p) => /[0-9]/.test(p), 'Password must have numeric characters'],
  [(p) => /[\^$*.[\]{}()?"!@#%&/\\,><':;|_~`=+\- ]/.test(p), 'Password must have symbol characters'],
];

export function checkPasswordPolicy(password) {
  if (typeof password !== 'string' || password.length > 256) {
    throw poolErrors.invalidParameter('1 validation error detected: Value at \'password\' failed to satisfy constraint');
  }
  for (const [holds, message] of RULES) {
    if (!holds(password)) throw poolErrors.invalidPassword(message);
  }
}
