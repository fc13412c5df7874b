// The harness build's bare page: loads the engine and lets a browser test run
// the small tournament through the facade. The product build never includes it.
import { loadEngine } from '../engine-module-loader';
import { playSmallTournament, SmallTournamentResult } from '../testing/small-tournament';

export interface EngineHarness {
    playSmallTournament(): Promise<SmallTournamentResult>;
}

declare global {
    interface Window {
        engineHarness?: EngineHarness;
    }
}

// Past the engine's 100 ms batch window, so that every operation gets a transaction of its own.
const pastBatchWindow = () => new Promise((resolve) => setTimeout(resolve, 110));

export function startEngineHarness(): void {
    const state = document.getElementById('engine-harness-state');
    loadEngine().then(
        () => {
            window.engineHarness = { playSmallTournament: () => playSmallTournament(pastBatchWindow) };
            if (state) state.textContent = 'ready';
        },
        (error: unknown) => {
            if (state) state.textContent = `failed: ${String(error)}`;
        },
    );
}
