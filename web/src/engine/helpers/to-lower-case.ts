import { callHelper } from './engine-helper';

/** Lower case by the engine's Unicode rule, the same natively and in the browser. */
export function toLowerCase(text: string): string {
    return callHelper<string>('toLowerCase', [text]);
}
